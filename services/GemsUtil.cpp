#include "services/GemsUtil.h"

#include "core/career/CookieForLeague.h"
#include "engine/core/Log.h"

int GemsUtil::gems() {
    const auto& r = CookieForLeague::currentLeagueData();
    return r ? r->gems : 0;
}

void GemsUtil::changeGems(int value, bool saveNow) {
    const auto& r = CookieForLeague::currentLeagueData();
    if (!r) {
        eng::Log::warn("gems not changed: no career is loaded");
        return;
    }
    if (value >= 1)
        r->gotGems += value;
    else
        r->usedGems -= value;
    r->gems += value;
    if (r->gems < 0) r->gems = 0;
    if (saveNow) CookieForLeague::saveCurrentLeague(true);
}
