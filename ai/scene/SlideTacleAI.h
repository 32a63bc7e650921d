#pragma once
// The opponent's slide tackle: he slides along his facing at 7 to 8 m/s
// (times a speed ratio the deciding check sets), slows down, gets up and
// returns to his main state without a reaction delay. The slide freezes
// while the scene stops between two kicks of the user. The dribble
// defender's slide derives from it (its own speed and its own hand-over).

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

#include <string>

namespace eng {
class Rigidbody;
}

/** The slide tackle. */
class SlideTacleAI : public BaseAI {
public:
    /** Speed of the slide, m/s (times spdRatio). */
    static constexpr float MIN_SPD = 7, MAX_SPD = 8;
    /** Lift of the body as the slide starts, m. */
    static constexpr float LIFT = 0.05f;
    /** Deceleration of the fast part of the slide, m/s² (the body's own collider is off and its
     *  material has no friction, so the slide loses its speed to this). */
    static constexpr float SLIDE_FRICTION = 8;
    /** Below this the end clip plays and the slide is damped by DAMPING per frame, m/s. */
    static constexpr float SLOW_SPD = 3, DAMPING = 0.95f;
    /** Below this (m/s) for more than STILL_SECONDS the body gets up. */
    static constexpr float STILL_SPD = 0.5f, STILL_SECONDS = 0.1f;

    eng::Weak<eng::Rigidbody> _rig;
    eng::Weak<eng::Object> _myTrans;
    float spdRatio = 1;
    std::string endAniName = "slideTacle_end";
    float _startTime = 0;
    bool _needUpdate = true;
    eng::Vec3 vel;
    bool _paused = false;

    virtual float getSpd() const;
    /** The hand-over once the body is up. */
    virtual void resetAI();
    void getUp();
    void start() override;
    void update() override;

private:
    bool _still = false, _reset = false;
};
