#pragma once
// The analytics hook. Nothing is sent anywhere: the game reports its events
// here so that an analytics service can be plugged in at one place. Each
// event is written to the log as an info line so it can be followed.

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>

/** Persistent analytics hook (persistent-singleton rule at creation). */
class AM : public eng::Component {
public:
    static inline eng::Weak<AM> instance;
    /** Reports an event: sends nothing and cannot fail, with or without an AM object. */
    static void logEvent(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label = std::nullopt, int64_t value = 0);
    void awake() override;
    /** Where a platform would start its tracking: here the log says once that nothing is sent. */
    void start() override;

private:
    bool primary_ = false;
};
