#pragma once
// The pop of a counter's slot on the kick scene's controls (a life lost or won
// back, a star earned): switching its image on makes a ring grow and fade,
// and it switches itself off again.

#include "engine/core/Component.h"

/** Plays the pop each time its object is switched on (on a UI image). */
class SlotPop : public eng::Component {
public:
    /** Seconds of the pop, and the scale the ring grows to. */
    static constexpr float SECONDS = 0.45f, END_SCALE = 2.2f;

    void onEnable() override;
};
