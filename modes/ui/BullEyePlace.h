#pragma once
// A random place for a target inside the goal mouth (used by the variant of
// the training target that no run uses).

namespace eng {
class Object;
}

/** Random placement of a target slot (static). */
class BullEyePlace {
public:
    /** Clearance from the frame, m. */
    static constexpr float MARGIN = 0.1f;

    /** Moves the slot (its local position in the holder, whose origin is the foot of the post at
     *  x < 0): x uniform in [a + 0.1, 7.8 − a − 0.1], y = max(uniform in [a, 3 − a], a + 0.1), z
     *  unchanged, with a half the width of the target's hit shape. */
    static void setRandomPos(eng::Object* bullyEye);
};
