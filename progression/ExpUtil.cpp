/*
 * Turns experience totals into levels by scanning upward along one rising curve, and answers for
 * the loaded career.
 */
#include "progression/ExpUtil.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"

int ExpUtil::getExp(int lv) {
    if (lv <= 1) return 0;
    return 12 * (lv - 2) * (lv - 2) + 100 * lv - 100;
}

int ExpUtil::getLevel(int exp) {
    // At exp 0, getExp(1) = 0 fails and getExp(2) = 100 passes, so 0 to 99 gives level 1.
    for (int lv = 0; lv < GameConfig::MAX_LEVEL; ++lv)
        if (getExp(lv + 1) > exp) return lv;
    return GameConfig::MAX_LEVEL;
}

int ExpUtil::currentLevel() {
    const auto& data = CookieForLeague::currentLeagueData();
    return data ? getLevel(data->exp) : 1;
}
