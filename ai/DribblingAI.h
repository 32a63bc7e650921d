#pragma once
// The user's kicker in a dribble duel. This is the form the placing needs
// until the duel against a line of defenders with its timing slider comes
// with the dribbling states: he runs the ball towards the goal in a few
// touches and then, from the edge of the box, the user shoots.

#include "ai/BaseAI.h"

/** The kicker of a dribble duel. */
class DribblingAI : public BaseAI {
public:
    /** Touches of the run, their length (m) and duration (s). */
    static constexpr int MAX_TOUCHES = 8;
    static constexpr float TOUCH_LENGTH = 5.5f, TOUCH_SECONDS = 0.9f;
    /** The run stops this far before the goal line, m. */
    static constexpr float STOP_BEFORE_GOAL = 18.0f;

    /** Width of the slider's good zone and its slow-down inside it (written by the abilities). */
    float dSliderGoodRatio = 0.1f;
    float dSliderSlowRatio = 0.5f;
    void start() override;

private:
    eng::Routine dribble();
};
