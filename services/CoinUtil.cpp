#include "services/CoinUtil.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"

#include <algorithm>

int CoinUtil::coin() {
    const auto& r = CookieForLeague::currentLeagueData();
    return r ? r->coin : 0;
}

void CoinUtil::changeCoin(int value, bool saveNow) {
    const auto& r = CookieForLeague::currentLeagueData();
    if (!r) {
        eng::Log::warn("coins not changed: no career in memory");
        return;
    }
    const long long sum = static_cast<long long>(r->coin) + value;
    r->coin = static_cast<int>(std::clamp<long long>(sum, 0, 2147483647LL));
    if (saveNow) CookieForLeague::saveCurrentLeague();
}
