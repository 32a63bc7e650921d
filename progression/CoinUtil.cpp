/*
 * Reads and changes the current career's coins; a change updates the balance first, then tells a
 * running session, then saves if asked.
 */
#include "progression/CoinUtil.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"

int CoinUtil::coin() {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? c->coin : 0;
}

void CoinUtil::changeCoin(int value, bool saveNow) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("coins change without a career");
        return;
    }
    // Spending the whole balance is allowed: with 50 coins, -50 leaves 0, while -60 would give -10
    // and changes nothing.
    if (c->coin + value < 0) {
        eng::Log::warn("a spend of " + std::to_string(-value) + " coins with " + std::to_string(c->coin) + " is refused");
        return;
    }
    c->coin += value;
    if (LeagueSession::hasInstance()) LeagueSession::instance().onCoinChange();
    if (saveNow) CookieForLeague::saveCurrentLeague();
}
