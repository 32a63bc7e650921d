#pragma once
// The generated-situation part of "KickScene": the wind (its push on the
// ball, its HUD display and its one-time tutorial), the goal effects and the
// kick tutorials; and the templates they make, with the kit picker's.

#include "engine/math/Vector.h"

namespace eng {
class Object;
}

/** Builds and registers the wind, the goal effects and the tutorials of the kick scene. */
class KickExtrasBuilder {
public:
    /** Sorting order of the wind display and its tutorial (over the kick HUD, under the close-up panel). */
    static constexpr int WIND_ORDER = 310;
    /** Sorting order of the cheering crowd (under the kick HUD). */
    static constexpr int CHEER_ORDER = 290;
    /** The effect camera: where it stands (far from the pitch), half its view height (effect units)
     *  and its draw order (over the pitch, under the UI camera). */
    static constexpr eng::Vec3 EFFECT_RIG_AT{0, -2000, 0};
    static constexpr float EFFECT_HALF_HEIGHT = 5.0f;
    static constexpr float EFFECT_CAM_DEPTH = 5.0f;
    /** Letter pixels per effect unit, and the widest a word may be (effect units). */
    static constexpr float LETTER_UNIT_PX = 120.0f, WORD_MAX_WIDTH = 5.0f;
    static void registerTemplates();
    /** Adds them to the scene being built. */
    static void build(eng::Object* ball);
};
