/*
 * Writes game events to the log; logEvent() touches no instance state.
 */
#include "services/AM.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void AM::logEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                  int64_t value) {
    // Category "goal", action "kick", value 3 gives "goal / kick = 3"; with label "left" it gives
    // "goal / kick / left = 3".
    eng::Log::info(
        eng::cat("analytics event ", category, " / ", action, label ? " / " + *label : std::string(), " = ", value));
}

void AM::awake() {
    primary_ = eng::claimPersistentInstance(this, instance);
}

void AM::start() {
    if (primary_) eng::Log::info("analytics: no tracking on this computer; events are only written to this log");
}
