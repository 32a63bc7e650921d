/*
 * Reads and changes a career's gem balance, keeping running totals of gains and spending beside
 * it.
 */
#include "services/GemsUtil.h"

#include "core/career/LeagueStatusVO.h"

#include <algorithm>

int GemsUtil::gems(const LeagueStatusVO& c) {
    return std::max(0, c.gems);
}

void GemsUtil::changeGems(LeagueStatusVO& c, int value) {
    if (value >= 1)
        c.gotGems += value;
    else
        c.usedGems -= value;
    // Only the balance is floored: with 30 gems, a value of -50 adds 50 to usedGems and leaves 0
    // here.
    c.gems = std::max(0, c.gems + value);
}
