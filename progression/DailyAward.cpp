/*
 * Works out the daily award and pays it into the career record. choose() changes nothing in the
 * career but draws a random shoe, so the award shown must be the one passed to grant(); a second
 * choose() could draw another.
 */
#include "progression/DailyAward.h"

#include "engine/core/Random.h"

#include "core/TimeGate.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ItemConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"

#include <algorithm>
#include <iterator>
#include <vector>

double DailyAward::leftSeconds(const LeagueStatusVO& career, double serverNow) {
    // With 80000 s elapsed 6400 remain; past 86400 the result is held at 0.
    return std::max(0.0, CD_SECONDS - TimeGate::elapsed(career.lastGotDailyAwardTime, serverNow));
}

DailyAward::Award DailyAward::choose(const World& world, const LeagueStatusVO& career) {
    // A negative count is read as 0, which keeps n % 7 a valid table index.
    const int n = std::max(0, career.getDailyAwardNum);
    Award a;
    // For n = 9 the coins are COINS[2] = 60, with 2 gems and 1 round.
    a.coins = COINS[n % 7];
    a.gems = n % 2 == 0 ? 1 : 2;
    const std::vector<ShoesVOPtr> shoes = world.shoes.itemList();
    if (!shoes.empty()) {
        a.itemID = shoes[static_cast<size_t>(eng::Random::range(0, static_cast<int>(shoes.size())))]->id;
        // The swap needs the substitute in the catalogue; otherwise the drawn shoe stays.
        if (std::find(std::begin(REPLACED_SHOES), std::end(REPLACED_SHOES), a.itemID) != std::end(REPLACED_SHOES) &&
            world.items().getItemVOByID(SUBSTITUTE_SHOE))
            a.itemID = SUBSTITUTE_SHOE;
    }
    a.rounds = n % 2 == 1 ? 1 : 2;
    return a;
}

bool DailyAward::hasShoe(const World& world, int itemID) {
    return itemID != NO_SHOE && world.items().getItemVOByID(itemID) != nullptr;
}

DailyAward::Result DailyAward::grant(const World& world, LeagueStatusVO& career, const Award& award,
                                     std::optional<double> serverNow, double localNow, bool afterVideo) {
    Result r;
    // The result starts as ClockNotReady, so it can be returned untouched.
    if (!serverNow) return r;
    if (leftSeconds(career, *serverNow) > 0 && !afterVideo) {
        r.outcome = Outcome::NotDue;
        return r;
    }
    CoinUtil::changeCoin(career, award.coins);
    GemsUtil::changeGems(career, award.gems);
    if (hasShoe(world, award.itemID)) {
        // Read before the rounds are added, since afterwards the shoe could count as owned and
        // would not be put on.
        const bool owned = career.findBoughtItem(award.itemID) != nullptr;
        career.addFreeItem(world, award.itemID, award.rounds);
        if (!owned) career.addUsingItem(world, award.itemID, localNow);
        r.shoeGiven = true;
        r.shoeWorn = !owned;
    }
    // An award after a video moves the time too, so the full day's wait starts again.
    career.lastGotDailyAwardTime = *serverNow;
    career.getDailyAwardNum += 1;
    r.outcome = Outcome::Granted;
    return r;
}
