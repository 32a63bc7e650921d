#pragma once
// Where a forward should run to meet the ball: under a high ball where it
// comes down to head height (or where it lands after its bounce), else on
// the ball's path across a plane through the player, else where the ball
// will be by the time he gets there. A plain helper a state owns.

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

#include "kickscene/BallDropPoint.h"

class Ball;
class BasePlayer;
class MovePredict;
class PlayerMove;
namespace eng {
class Object;
class Rigidbody;
}  // namespace eng

/** The meeting point of a forward and the ball. */
class GetCatchBallPosForForward {
public:
    /** Turning speed of the player while he chases, degrees per steering call. */
    static constexpr float ROTATE_SPD = 15;

    eng::Weak<BasePlayer> player;
    eng::Weak<PlayerMove> move;
    eng::Weak<Ball> ball;
    eng::Weak<eng::Rigidbody> ballRig;
    eng::Weak<MovePredict> predict;
    eng::Weak<eng::Object> door, keeper;
    float maxSpd = 5;
    float playerTall = 1.8f;
    float playerRadius = 0.5f;
    eng::Vec3 targetPos;
    float targetTime = 0;
    eng::Plane plane;

    void init(BasePlayer* player, Ball* ball, eng::Object* door, eng::Object* keeper);
    void Update() { getCatchBallPoint(); }
    void moveNow() { getCatchBallPoint(); }
    void getCatchBallPoint();
    bool getCatchBallPointForAirBall();
    void getCatchBallPointForGroundBalll();
    void setPlane();
    eng::Vec3 getHitPlanePoint(const eng::Plane& p) const;
    void moveToGrondPos();
    float getBallEstimateYPoint(float t) const;
    bool isEnemeyNear() const;
    BallDropPoint getFirstBallDropPoint() const;

private:
    eng::Vec3 playerPos() const;
    eng::Vec3 ballPos() const;
    eng::Vec3 ballVel() const;
    float doorZ() const;
};
