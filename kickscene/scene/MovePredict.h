#pragma once
// The ball's flight predictor: every frame it works out where the current
// flight comes down through head height, where it first reaches the ground,
// where it lands again after that bounce, and where after the bounce it
// rises through head height (less 0.55 m).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "kickscene/BallDropPoint.h"

class Ball;
namespace eng {
class Rigidbody;
}

/** Ballistic prediction of the ball (a component of the ball). */
class MovePredict : public eng::Component {
public:
    /** Horizontal deceleration the prediction allows for, m/s². */
    float drag = 0.02f;
    /** Share of the vertical speed kept, reversed, after a bounce. */
    float bounce = 0.75f;
    /** Head height for FIRST_HIGH and BOUNCE_HEAD, m (chasers pass their own height instead). */
    float playerTall = 2.45f;
    eng::Weak<eng::Object> dropTrans1, dropTrans2;  ///< optional markers

    /** Solves p.y + v.y t + ½ G t² = y (G signed, upward positive) and fills dp: the later root
     *  when useMaxTime, else the earlier; reachTime 0 when the height is never reached
     *  (dropPointAt, kickscene/BallDropPoint.h). */
    static BallDropPoint& getDropPoint(float y, const eng::Vec3& nowPos, const eng::Vec3& nowVel, float gravity,
                                       BallDropPoint& dp, bool useMaxTime, float drag = 0.02f, float bounce = 0.75f) {
        return dropPointAt(y, nowPos, nowVel, gravity, dp, useMaxTime, drag, bounce);
    }
    /** This frame's point of a kind (FIRST, SECOND, BOUNCE_HEAD; anything else FIRST_HIGH). */
    const BallDropPoint& getDropPoint(BallDropPointType type) const;
    /** The same four points for a head height of the caller's own (a chaser's height). */
    BallDropPoint predictFor(BallDropPointType type, float tall) const;

    void start() override;
    void update() override;

private:
    void predict();
    eng::Weak<eng::Rigidbody> _myRig;
    eng::Weak<Ball> _ball;
    BallDropPoint _dp0, _dp1, _dp2, _dp3;
};
