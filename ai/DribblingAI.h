#pragma once
// The user's kicker in a dribble duel. This is the form the placing needs: he
// takes the ball where it lies and shoots at the goal; the duel against a
// line of defenders with its timing slider comes with the dribbling states.

#include "ai/BaseAI.h"

/** The kicker of a dribble duel. */
class DribblingAI : public BaseAI {
public:
    /** Width of the slider's good zone and its slow-down inside it (written by the abilities). */
    float dSliderGoodRatio = 0.1f;
    float dSliderSlowRatio = 0.5f;
    void start() override;
};
