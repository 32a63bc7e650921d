/*
 * Draws a random place in the goal mouth for a slot, allowing for the target's half width.
 */
#include "modes/ui/BullEyePlace.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include "core/GameConfig.h"
#include "modes/ui/BullEye.h"

#include <algorithm>

void BullEyePlace::setRandomPos(eng::Object* bullyEye) {
    if (!bullyEye) return;
    BullEye* b = bullyEye->getComponentInChildren<BullEye>(true);
    const float a = b ? b->bounds().extents.x : 0;
    const float w = GameConfig::doorWidth, h = GameConfig::doorHeight;
    eng::Vec3 p = bullyEye->transform().localPosition();
    p.x = eng::Random::range(a + MARGIN, w - a - MARGIN);
    // With a half width of 0.48 m, a drawn 0.5 is raised to 0.58.
    p.y = std::max(eng::Random::range(a, h - a), a + MARGIN);
    bullyEye->transform().setLocalPosition(p);
}
