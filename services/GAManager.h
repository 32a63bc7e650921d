#pragma once
// The second analytics hook (screen and progress events). Like AM it sends
// nothing; it writes an info line so the events can be followed.

#include <cstdint>
#include <string>

/** Static analytics hook. */
class GAManager {
public:
    static void LogEvent(const std::string& eventCategory, const std::string& eventAction,
                         const std::string& eventLabel, int64_t value);
};
