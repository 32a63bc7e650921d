#pragma once
// The glow that breathes behind the continue button at half time, drawing
// the eye to it while the match waits.

#include "engine/core/Component.h"

/** Pulses its image's scale and opacity while enabled. */
class ContinuePulse : public eng::Component {
public:
    static constexpr float PERIOD = 1.2f;      ///< seconds of one breath
    static constexpr float GROWTH = 0.12f;     ///< extra scale at the top of a breath
    static constexpr float MIN_ALPHA = 0.25f;  ///< opacity at the bottom of a breath
    void update() override;
};
