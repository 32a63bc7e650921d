/*
 * Pays by integer arithmetic: 33 goals give 300 + 10 × ((3 + 1) / 2) = 320.
 */
#include "modes/CalCoinKickUtil.h"

int CalCoinKickUtil::getCoinByGoals(int goalNum) {
    if (goalNum <= 0) return 0;
    if (goalNum <= FULL_RATE_GOALS) return COINS_PER_GOAL * goalNum;
    const int extra = goalNum - FULL_RATE_GOALS;
    return COINS_PER_GOAL * FULL_RATE_GOALS + COINS_PER_GOAL * ((extra + 1) / 2);
}
