#pragma once
// The HUD's wind display: an arrow turned to the wind's direction on the
// screen and a fan that spins with its strength. Hidden when the level (or
// the replay being watched) has no wind.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

/** Shows the attempt's wind. */
class WindPanel : public eng::Component {
public:
    /** Degrees the fan turns per second for a wind of strength 1. */
    static constexpr float FAN_DEG_PER_STRENGTH = 110.0f;

    eng::Vec3 windVel;
    eng::Weak<eng::Object> arrow;
    eng::Weak<eng::Object> fan;
    float _magnitude = 0;
    eng::Quat _targetQ;

    /** The arrow's turn about the view axis for a wind vector, degrees (0 along +x). */
    static float arrowAngle(const eng::Vec3& wind);

    void start() override;
    void update() override;
};
