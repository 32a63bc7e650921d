#pragma once
// The analytics hook. Nothing is sent anywhere: the game reports its events
// here so that an analytics service can be plugged in at one place.

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>

/** Persistent analytics hook (persistent-singleton rule at creation). */
class AM : public eng::Component {
public:
    static inline eng::Weak<AM> instance;
    /** Reports an event. Sends nothing and cannot fail; writes an info line to the console so the
     *  events can be followed while debugging. */
    static void logEvent(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label = std::nullopt, int64_t value = 0);
    void awake() override;
};
