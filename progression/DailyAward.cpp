#include "progression/DailyAward.h"

#include "core/TimeGate.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ItemConfProxy.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"

#include <algorithm>

double DailyAward::leftSeconds(const LeagueStatusVO& career, double serverNow) {
    return std::max(0.0, CD_SECONDS - TimeGate::elapsed(career.lastGotDailyAwardTime, serverNow));
}

bool DailyAward::hasShoe(int itemID) {
    return itemID != NO_SHOE && ItemConfProxy::instance().getItemVOByID(itemID) != nullptr;
}

DailyAward::Result DailyAward::grant(LeagueStatusVO& career, const Award& award, std::optional<double> serverNow,
                                     double localNow, bool afterVideo) {
    Result r;
    if (!serverNow) return r;
    if (leftSeconds(career, *serverNow) > 0 && !afterVideo) {
        r.outcome = Outcome::NotDue;
        return r;
    }
    CoinUtil::changeCoin(career, award.coins);
    GemsUtil::changeGems(career, award.gems);
    if (hasShoe(award.itemID)) {
        const bool owned = career.findBoughtItem(award.itemID) != nullptr;
        career.addFreeItem(award.itemID, award.rounds);
        if (!owned) career.addUsingItem(award.itemID, localNow);
        r.shoeGiven = true;
        r.shoeWorn = !owned;
    }
    career.lastGotDailyAwardTime = *serverNow;
    career.getDailyAwardNum += 1;
    r.outcome = Outcome::Granted;
    return r;
}
