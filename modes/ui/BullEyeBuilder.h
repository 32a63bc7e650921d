#pragma once
// The bull's-eye parts of the kick scene, built in code: the holder with the
// six target slots on the goal, the curved-path hint, and the templates of
// the hit effect, the dot target, the dot's floating count and the rating
// words.
//
// Slots, seen from the pitch (x > 0 is right): 1 to 3 hang in the right half
// of the goal, 4 to 6 mirror them in the left half, so a slot chosen away
// from the keeper hangs on his far side. 1 and 6 are the top corners (height
// class 3), 2 and 5 the middle (2), 3 and 4 the low corners (1).

#include "engine/math/Vector.h"

#include <array>
#include <string>

namespace eng {
class Object;
}
class BullEyes;

/** Builds and registers the targets. */
class BullEyeBuilder {
public:
    /** Where one slot hangs: x across the goal from its centre and y up, m. The corner slots, shown at
     *  their full size, end 2 cm inside the posts and 12 cm under the bar or over the grass. */
    struct SlotPlace {
        float x, y;
        int height;
    };
    /** Slots 1 to 6, in order. */
    static constexpr std::array<SlotPlace, 6> SLOT_PLACES = {{{3.34f, 2.4f, 3},
                                                              {2.1f, 1.55f, 2},
                                                              {3.34f, 0.62f, 1},
                                                              {-3.34f, 0.62f, 1},
                                                              {-2.1f, 1.55f, 2},
                                                              {-3.34f, 2.4f, 3}}};
    /** The slots hang this far in front of the goal line, m (the ball meets a target before the post). */
    static constexpr float SLOT_Z = -0.05f;
    /** A slot target's radius and half depth before the slot's scale, m (0.48 m radius shown at the slot's 1.6). */
    static constexpr float TARGET_RADIUS = 0.3f, TARGET_HALF_DEPTH = 0.04f;
    /** A dot target's radius, m. */
    static constexpr float DOT_RADIUS = 0.15f;
    /** Sorting order of the rating words (over the controls, under the pop-ups). */
    static constexpr int WORD_ORDER = 500;
    /** The rating word templates: BullEye::effectNames and "PerfectEffect". */
    static const std::array<std::string, 8>& wordNames();

    static void registerTemplates();
    /** Adds the holder (on the goal) and the curved-path hint to the scene being built. */
    static BullEyes* build(eng::Object* door);
};
