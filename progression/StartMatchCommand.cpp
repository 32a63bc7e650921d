/*
 * Prepares a career match by charging energy and putting the boosts in use on the session. The
 * career record is changed but not saved here; the return value tells the caller whether energy
 * was spent.
 */
#include "progression/StartMatchCommand.h"

#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostConfProxy.h"
#include "progression/EnergyControler.h"
#include "services/GMTTimer.h"

namespace {

BoostVOPtr firstBoost(LeagueStatusVO& c, bool coin) {
    for (BoughtItemVO* item : c.usingItems()) {
        ItemVOPtr def = item->item();
        if (!def || def->type() != ItemVO::BOOST) continue;
        BoostVOPtr b = BoostConfProxy::instance().getItemVOByID(item->itemID);
        if (!b || b->isBoostCoin() != coin) continue;
        // The first boost of the wanted kind decides the search, so an expired one yields an empty
        // boost even if a valid one follows.
        return item->expired(GMTTimer::nowLocalSeconds()) ? std::make_shared<const BoostVO>() : b;
    }
    return std::make_shared<const BoostVO>();
}

}  // namespace

BoostVOPtr StartMatchCommand::getExpBoost(LeagueStatusVO& c) {
    return firstBoost(c, false);
}
BoostVOPtr StartMatchCommand::getCoinBoost(LeagueStatusVO& c) {
    return firstBoost(c, true);
}

bool StartMatchCommand::excute(LeagueStatusVO& c) {
    LeagueSession& session = LeagueSession::instance();
    const bool spent = !c.haveNoLimitEnergyItem && EnergyControler::costOneEnergy(c);
    if (spent) session.onEnergyChange();
    // Boosts are armed even when no energy was spent, replacing those of the previous match.
    session.expBoost = getExpBoost(c);
    session.coinBoost = getCoinBoost(c);
    return spent;
}
