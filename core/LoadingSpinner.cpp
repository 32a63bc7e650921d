/*
 * Scales the turn by unscaled frame time, so the speed does not depend on frame rate.
 */
#include "core/LoadingSpinner.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

void LoadingSpinner::update() {
    transform().rotate({0, 0, 1}, -degreesPerSecond * eng::Time::unscaledDeltaTime());
}
