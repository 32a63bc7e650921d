/*
 * One sine of the engine clock, shifted into 0 to 1, drives scale and opacity together, so both
 * peak at once.
 */
#include "matchday/ui/ContinuePulse.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

#include <cmath>

void ContinuePulse::update() {
    const float k = 0.5f + 0.5f * std::sin(eng::Time::time() * 2 * 3.14159265f / PERIOD);
    transform().setLocalScale(eng::Vec3::one() * (1 + GROWTH * k));
    if (auto* img = getComponent<eng::ui::Image>()) img->color.a = MIN_ALPHA + (1 - MIN_ALPHA) * k;
}
