/*
 * Turns an experience total into a level and back through one cost curve, so the career stores
 * only the total and a level is worked out on each call. The curve's value for the last level
 * equals MAX_EXP, so the cap in addExp and the end of the level search have to change together.
 */
#include "core/career/ExpUtil.h"

#include "core/GameConfig.h"
#include "core/career/LeagueStatusVO.h"

#include <algorithm>

// Level 2 needs 100, level 3 needs 212 and level 150 needs 12 * 148 * 148 + 14900 = 277748.
int ExpUtil::getExp(int lv) {
    if (lv <= 1) return 0;
    return 12 * (lv - 2) * (lv - 2) + 100 * lv - 100;
}

// Walks up until the next level costs more than exp: 150 passes 100 but not 212, which gives level
// 2. A negative total gives 0.
int ExpUtil::getLevel(int exp) {
    for (int lv = 0; lv < GameConfig::MAX_LEVEL; ++lv)
        if (getExp(lv + 1) > exp) return lv;
    return GameConfig::MAX_LEVEL;
}

int ExpUtil::currentLevel(const LeagueStatusVO& c) {
    return getLevel(c.exp);
}

float ExpUtil::getProgressToNextLevel(const LeagueStatusVO& c) {
    const int lv = getLevel(c.exp);
    const float step = static_cast<float>(getExp(lv + 1) - getExp(lv));
    // With 150 experience this is (150 - 100) / (212 - 100), about 0.45. The step is 0 at level 0,
    // which a negative total reaches, so the test prevents a division by zero.
    return step > 0 ? static_cast<float>(c.exp - getExp(lv)) / step : 0.0f;
}

// At the last level this still measures against the curve's value for level 151, so a total at the
// cap leaves 281412 - 277748 = 3664.
int ExpUtil::getLeftExpToNextLevel(const LeagueStatusVO& c) {
    return getExp(getLevel(c.exp) + 1) - c.exp;
}

bool ExpUtil::addExp(LeagueStatusVO& c, int value) {
    if (currentLevel(c) >= GameConfig::MAX_LEVEL) return false;
    // In 64 bits, so a huge gain cannot wrap past the cap.
    c.exp = static_cast<int>(std::min<long long>(static_cast<long long>(c.exp) + value, MAX_EXP));
    return true;
}
