#pragma once
// The training run's bull's-eye bar: it fills by targets hit in the run, a
// quarter a hit (four hits fill it), and grows to its new length while the
// attempt that hit one is won.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The training progress bar (training only). */
class BullEyeProgress : public eng::Component {
public:
    /** Scale of the first hit's share, and of each hit's. */
    static constexpr float BASE = 0.1f, PER_HIT = 0.225f;
    /** How fast the bar grows, per second (a blend factor of 10 × the frame time). */
    static constexpr float GROW_RATE = 10.0f;

    /** The bar whose x scale shows the progress. */
    eng::Weak<eng::Object> barTrans;

    /** The bar's x scale for n hits: 0 for none, else 0.1 + 0.225 n. */
    static float targetScale(int hits);

    void start() override;
    void update() override;
};
