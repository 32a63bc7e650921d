/*
 * Splits seconds into clock fields by repeated division.
 */
#include "core/TimeUtil.h"

#include "core/LM.h"

#include <cstdio>

std::string TimeUtil::GetTimeString(int64_t s) {
    if (s == 86400) return LM::getText("oneDay");
    if (s <= 0) return "00:00";
    // 90061 gives 1501 minutes, 25 hours and 1 day, written "1d 01:01:01"; below one day the day
    // part is left out.
    int64_t minutes = s / 60, hours = minutes / 60, days = hours / 24;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours % 24),
                  static_cast<long long>(minutes % 60), static_cast<long long>(s % 60));
    std::string out;
    if (days > 0) out = std::to_string(days) + "d ";
    return out + buf;
}
