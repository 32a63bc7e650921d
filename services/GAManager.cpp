/*
 * Joins an event's three texts and its value into one info line, separated by spaces.
 */
#include "services/GAManager.h"

#include "engine/core/Log.h"

void GAManager::LogEvent(const std::string& eventCategory, const std::string& eventAction,
                         const std::string& eventLabel, int64_t value) {
    eng::Log::info(eng::cat("ga event ", eventCategory, " ", eventAction, " ", eventLabel, " ", value));
}
