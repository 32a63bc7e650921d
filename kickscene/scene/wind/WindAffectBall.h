#pragma once
// The wind's push on the ball: in every physics step a ball in the air is
// pushed along the level's wind, nothing within 0.55 m of the ground (a
// rolling, resting or low bouncing ball), growing with height to full
// strength 1.5 m up. Switched off in replays and when the level has no wind.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

class Ball;
namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

/** Pushes the ball along the level's wind. */
class WindAffectBall : public eng::Component {
public:
    /** Force per unit of wind, N (× the height share 0..1). */
    static constexpr float FORCE_PER_WIND = 0.025f;
    /** Height above the ball's lowest point where the push begins, m. */
    static constexpr float START_HEIGHT = 0.5f;
    /** Height shares up to this are taken as no push at all (so 0.55 m up and lower feel nothing). */
    static constexpr float MIN_SHARE = 0.05f;

    eng::Weak<eng::Object> ball;
    eng::Weak<Ball> _b;
    eng::Vec3 windVel;
    eng::Weak<eng::Rigidbody> ballRig;
    eng::Transform* _ballTrans = nullptr;
    /** Half the ball collider's height, m. */
    float _ballRadius = 0;
    eng::Weak<Ball> _ballCom;

    /** The share of the push at a ball height (0 low, 1 from 1.5 m up) for a ball of that radius. */
    static float heightShare(float ballHeight, float ballRadius);

    void start() override;
    void fixedUpdate() override;
};
