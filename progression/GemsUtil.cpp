/*
 * Reads and changes the gem count of the career in memory, keeping running totals of gems gained
 * and spent beside it.
 */
#include "progression/GemsUtil.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"

int GemsUtil::gems() {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? c->gems : 0;
}

void GemsUtil::changeGems(int value, bool saveNow) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("gems change without a career");
        return;
    }
    // Spending the whole balance passes: 50 gems with -50 leaves 0, while -51 changes nothing.
    if (c->gems + value < 0) {
        eng::Log::warn("a spend of " + std::to_string(-value) + " gems with " + std::to_string(c->gems) + " is refused");
        return;
    }
    c->gems += value;
    // A spend is negative, so subtracting it raises usedGems: -30 adds 30.
    if (value > 0) c->gotGems += value;
    else c->usedGems -= value;
    if (LeagueSession::hasInstance()) LeagueSession::instance().onGemChange();
    if (saveNow) CookieForLeague::saveCurrentLeague();
}
