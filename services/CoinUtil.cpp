#include "services/CoinUtil.h"

#include "engine/core/Log.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"

#include <algorithm>
#include <climits>

int CoinUtil::coin() {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? c->coin : 0;
}

void CoinUtil::changeCoin(int value, bool saveNow) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn(eng::cat("coins not changed by ", value, ": no career is loaded"));
        return;
    }
    changeCoin(*c, value);
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

void CoinUtil::changeCoin(LeagueStatusVO& career, int value) {
    const long long sum = static_cast<long long>(career.coin) + value;
    career.coin = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}
