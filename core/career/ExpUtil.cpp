#include "core/career/ExpUtil.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"

#include <algorithm>

int ExpUtil::getExp(int lv) {
    if (lv <= 1) return 0;
    return 12 * (lv - 2) * (lv - 2) + 100 * lv - 100;
}

int ExpUtil::getLevel(int exp) {
    for (int lv = 0; lv < GameConfig::MAX_LEVEL; ++lv)
        if (getExp(lv + 1) > exp) return lv;
    return GameConfig::MAX_LEVEL;
}

int ExpUtil::currentLevel() {
    const auto& data = CookieForLeague::currentLeagueData();
    return data ? getLevel(data->exp) : 1;
}

float ExpUtil::getProgressToNextLevel() {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) return 0;
    const int lv = getLevel(data->exp);
    const float step = static_cast<float>(getExp(lv + 1) - getExp(lv));
    return step > 0 ? static_cast<float>(data->exp - getExp(lv)) / step : 0.0f;
}

int ExpUtil::getLeftExpToNextLevel() {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) return 0;
    return getExp(getLevel(data->exp) + 1) - data->exp;
}

void ExpUtil::addExp(int value, bool saveNow) {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data || currentLevel() >= GameConfig::MAX_LEVEL) return;
    // In 64 bits, so a huge gain cannot wrap past the cap.
    data->exp = static_cast<int>(std::min<long long>(static_cast<long long>(data->exp) + value, MAX_EXP));
    if (saveNow) CookieForLeague::saveCurrentLeague();
}
