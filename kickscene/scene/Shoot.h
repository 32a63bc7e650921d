#pragma once
// The kick: turns the aim, the power and the contact point the user chose
// into the ball's launch impulse and spin. When the user's player holds the
// ball in his kicking state the launch waits for his kicking movement, which
// releases it at its contact moment with the kind of kick it stands for;
// otherwise the ball goes at once.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>

/** The kind of kick a kicking movement stands for. */
enum class SHOOT_TYPE : int32_t { NORMAL = 0, HEAD = 1, HEEL = 2, BICYCLE = 3 };

/** The kick (a component of the ball). */
class Shoot : public eng::Component {
public:
    /** Weakest kick as a share of full power (the drag's power maps onto 0.3..1). */
    static constexpr float MIN_POWER = 0.3f;
    /** Scale of a super-power kick's impulse, N·s per unit of lifted aim (power and maxForce ignored). */
    static constexpr float SUPER_POWER_FORCE = 0.53f;
    /** Share of the lifted aim's vertical part a super-power kick keeps. */
    static constexpr float SUPER_POWER_LIFT = 0.8f;
    /** Downward aim per unit of power for a contact at or above the centre. */
    static constexpr float TOP_CONTACT_DROP = 0.25f;
    /** Least launch height of the ball, m. */
    static constexpr float MIN_LAUNCH_HEIGHT = 0.33f;
    /** The ball's top spin rate after a kick, rad/s. */
    static constexpr float MAX_ANGULAR_SPEED = 18.0f;
    /** Lift of the ball at the launch, m. */
    static constexpr float LAUNCH_LIFT = 0.1f;
    /** Seconds the kick's burst effect stays. */
    static constexpr float EFFECT_SECONDS = 1.2f;

    /** Impulse of a full-power kick per unit of aim length, N·s. */
    float maxForce = 0.335f;
    /** Spin factor of a side contact. */
    float maxTorque = 36.0f;
    /** Impulse prepared for the coming kick, before the kind-of-kick factor. */
    eng::Vec3 _force;
    /** (side spin factor, vertical contact, 0) prepared for the coming kick. */
    eng::Vec3 _touchPoint;

    /** What shoot prepares: the impulse and the touch-point record. */
    struct Prepared {
        eng::Vec3 force;
        eng::Vec3 touchPoint;
    };
    /** The kick's rule: aim d, power p (0..1.25), contact (tx, ty) in ball radii. */
    static Prepared prepare(const eng::Vec3& d, float p, eng::Vec2 touch, bool superPower, float powerRatio,
                            float maxForce);
    /** Share of the prepared impulse a kind of kick carries (heel 0.7, header 0.95, else 1). */
    static float kindFactor(SHOOT_TYPE type);
    /** The launch impulse for a prepared force. */
    static eng::Vec3 launchImpulse(const eng::Vec3& force, SHOOT_TYPE type, float powerRatio);
    /** The launch spin for a prepared touch point: x from the vertical contact, y (curve) from the side. */
    static eng::Vec3 launchSpin(const eng::Vec3& touchPoint, float maxTorque);

    /** Prepares the kick and starts it (see the class comment). */
    void shoot(const eng::Vec3& shootDir, float powerPercent, eng::Vec2 touchPoint);
    /** Launches the ball with the prepared values. */
    void realShoot(SHOOT_TYPE type);
};
