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
    changeGems(*r, value);
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

void GemsUtil::changeGems(LeagueStatusVO& career, int value) {
    if (value >= 1)
        career.gotGems += value;
    else
        career.usedGems -= value;
    career.gems = std::max(0, career.gems + value);
}
