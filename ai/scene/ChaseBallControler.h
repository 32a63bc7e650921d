#pragma once
// Chasing the ball: each frame a field player picks the point where he can
// meet it (a landing point, a point on its path, or the ball itself) and
// steers there. A state owns one and calls Update once per frame.

#include "engine/core/Handle.h"

#include "kickscene/BallDropPoint.h"

class APlayer;
class Ball;
class MovePredict;
class PlayerMove;
namespace eng {
class Object;
class Rigidbody;
class Transform;
}  // namespace eng

/** Which landing point a chaser aims for. */
enum class RoleEnum : int32_t { FORWARD = 0, MIDDLE = 1, DEFENDER = 2 };

/** The ball chase of one body. */
class ChaseBallControler {
public:
    float maxSpd = 5;
    RoleEnum role = RoleEnum::MIDDLE;
    /** Reach of the chaser, m. */
    float playerRadius = 0.5f;
    /** The chaser's head height for the predictions: its collider's height + 0.25, m. */
    float playerTall = 2.25f;
    /** Signed vertical acceleration of the path points, m/s² (upward positive). */
    float gravity = 10;

    /** Binds the chase to a body and the ball. Each chaser keeps its own height; the ball's
     *  shared predictor is not changed. */
    void init(APlayer* player, Ball* ball, float maxSpd, RoleEnum role);
    /** One chase step. */
    void Update(bool ignoreAirBall = false);
    /** The chaser can be at dp.pos by dp.reachTime. */
    bool canReachDP(const BallDropPoint& dp) const;
    /** The point of a kind predicted for this chaser's height. */
    BallDropPoint point(BallDropPointType type) const;
    /** The target of the last Update (after the goal-line limit). */
    const eng::Vec3& lastTarget() const { return _lastTarget; }

private:
    eng::Weak<eng::Object> _target, _me;
    eng::Weak<PlayerMove> _moveComp;
    eng::Weak<MovePredict> _predict;
    eng::Weak<eng::Rigidbody> _ballRig, _myRig;
    eng::Weak<Ball> _ball;
    eng::Vec3 _lastTarget;
};
