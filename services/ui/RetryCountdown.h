#pragma once
// The countdown of a retry offer: a bar that fills over 1.5 s, ticking as it
// goes; when it is full the offer is declined. The shop covering the offer
// stops it, and it starts again from empty when the shop goes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include <functional>

namespace eng::ui {
class Slider;
}

/** The countdown (on the offer's root, next to the offer). */
class RetryCountdown : public eng::Component {
public:
    /** Seconds the bar takes to fill. */
    static constexpr float DURATION = 1.5f;
    /** Delay before the first countdown, and before one after the shop closed, s. */
    static constexpr float FIRST_DELAY = 0.1f, AFTER_SHOP_DELAY = 1.0f;
    /** Least real time between two ticks, s; the tick's volume and pitch. */
    static constexpr float TICK_GAP = 0.25f, TICK_VOLUME = 0.5f, TICK_PITCH = 0.8f;

    eng::Weak<eng::ui::Slider> slider;
    float duration = DURATION;
    /** Real-time clock at the last tick. */
    float didaTime = 0;
    /** Runs once the bar is full. */
    std::function<void()> onFull;

    /** The bar from 0 to 1 over duration, linearly, after delay seconds. */
    void begin(float delay);
    /** Stops the bar where it is. */
    void stop();
    /** Stops the bar and empties it. */
    void reset();
    bool running() const { return tween_.active(); }

private:
    eng::Tween tween_;
};
