#include "services/CoinUtil.h"

#include "core/career/CookieForLeague.h"
#include "engine/core/Log.h"

int CoinUtil::coin() {
    const auto& r = CookieForLeague::currentLeagueData();
    return r ? r->coin : 0;
}

void CoinUtil::changeCoin(int value, bool saveNow) {
    const auto& r = CookieForLeague::currentLeagueData();
    if (!r) {
        eng::Log::warn("coins not changed: no career is loaded");
        return;
    }
    r->coin += value;
    if (r->coin < 0) r->coin = 0;
    if (saveNow) CookieForLeague::saveCurrentLeague(true);
}
