#include "services/GemsUtil.h"

#include "engine/core/Log.h"

#include "core/career/CookieForLeague.h"

#include <algorithm>

int GemsUtil::gems() {
    const auto& r = CookieForLeague::currentLeagueData();
    return r ? std::max(0, r->gems) : 0;
}

void GemsUtil::changeGems(int value, bool saveNow) {
    const auto& r = CookieForLeague::currentLeagueData();
    if (!r) {
        eng::Log::warn(eng::cat("gems not changed by ", value, ": no career is loaded"));
        return;
    }
    if (value >= 1)
        r->gotGems += value;
    else
        r->usedGems -= value;
    r->gems = std::max(0, r->gems + value);
    if (saveNow) CookieForLeague::saveCurrentLeague();
}
