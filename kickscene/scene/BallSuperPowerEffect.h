#pragma once
// The trail of a super-power shot: a particle system under the ball that
// runs while a super-power kick flies fast and untouched, and in replays
// follows the recorded effect events.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Ball;
namespace eng {
class ParticleSystem;
class Rigidbody;
}  // namespace eng

/** The super-power trail (on a particle system under the ball). */
class BallSuperPowerEffect : public eng::Component {
public:
    /** Squared speed above which the trail runs, m²/s² (8 m/s). */
    static constexpr float MIN_SQR_SPEED = 64.0f;
    /** Recorded effect event types: the trail starts, the trail stops. */
    static constexpr int EVENT_ON = 7, EVENT_OFF = 8;

    eng::Weak<Ball> ball;
    eng::Weak<eng::ParticleSystem> particle;
    eng::Weak<eng::Rigidbody> _rig;
    bool _showing = false;
    /** Written by the replay player from the recorded effect events. */
    bool isSuperPowerOnInReplay = false;

    /** Whether a live super-power trail should run now. */
    static bool shouldRun();

    void start() override;
    void lateUpdate() override;

private:
    void run(bool on);
};
