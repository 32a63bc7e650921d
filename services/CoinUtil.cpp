/*
 * Reads and changes the balance held in the career record itself.
 */
#include "services/CoinUtil.h"

#include "core/career/LeagueStatusVO.h"

#include <algorithm>
#include <climits>

int CoinUtil::coin(const LeagueStatusVO& c) {
    return c.coin;
}

void CoinUtil::changeCoin(LeagueStatusVO& c, int value) {
    // Summed in 64 bits, since an int sum near INT_MAX would overflow before the clamp.
    const long long sum = static_cast<long long>(c.coin) + value;
    c.coin = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}
