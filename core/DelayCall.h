#pragma once
// A callback run after a delay on game time. Each pending call is its own
// scene object "DelayCall": it stands still while the game time is stopped,
// stretches while it is slowed, runs even when whoever scheduled it has gone,
// and ends without running when a scene load destroys it.

#include "engine/core/Component.h"

#include <any>
#include <functional>

/** One pending delayed call. */
class DelayCall : public eng::Component {
public:
    using Callback = std::function<void(const std::any&)>;

    float delay = 0;       ///< seconds of game time
    double startTime = 0;  ///< game time when scheduled
    Callback callback;
    std::any param;

    /** Runs callback(param) after delay seconds of game time; at once, before returning, for delay <= 0. */
    static void call(Callback callback, float delay, std::any param = {});
    /** The same for a callback without an argument. */
    static void call(std::function<void()> callback, float delay);
    /** Re-arms this call from now. */
    void addCall(Callback callback, float delay, std::any param);

    void update() override;
};
