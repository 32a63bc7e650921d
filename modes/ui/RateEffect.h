#pragma once
// A rating word over the pitch after a target was hit ("Great!", "Genius!",
// ... "Worldball!", and "Perfect!" for the curved path): the word bursts in
// with a flash of rays and sparks, holds, rises and fades away.

#include "engine/core/Component.h"

/** Plays a rating word's show on its overlay canvas (children "Panel/rays", "Panel/Text", "Panel/sparks"). */
class RateEffect : public eng::Component {
public:
    /** Seconds: the burst in, the hold, the fade out. */
    static constexpr float IN_SECONDS = 0.35f, HOLD_SECONDS = 0.9f, OUT_SECONDS = 0.45f;
    /** The word's scale at its start, canvas units the sparks fly, units the word rises as it fades. */
    static constexpr float START_SCALE = 0.2f, SPARK_FLIGHT = 260.0f, RISE = 90.0f;

    void start() override;
    void update() override;

private:
    float _age = 0;
};
