#pragma once
// The career's difficulty rules for league chances. This holds the rule the
// close-up ball reads; the league situation generator adds the others.

/** Static difficulty rules. */
class DifficultyUtil {
public:
    /** Factor on the close-up ball's top crossing speed: 1 without a career or outside league mode;
     *  in season 1 0.7 before round 6, 0.8 before round 9, 0.9 before round 16; else 1. */
    static float bigBallSlow();
};
