#pragma once
// Count-down texts.

#include <cstdint>
#include <string>

/** Writes a count-down in seconds as text. */
class TimeUtil {
public:
    /** 86400 gives the "oneDay" text; 0 or less "00:00"; otherwise "[Nd ]HH:MM:SS". */
    static std::string GetTimeString(int64_t seconds);
};
