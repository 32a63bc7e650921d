/*
 * Prepares a career match: excute spends the energy, then puts the experience and coin boosts on
 * the shared LeagueSession. Both boosts are written on every start, so none is left over from the
 * match before.
 */
#include "progression/StartMatchCommand.h"

#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostConfProxy.h"
#include "progression/EnergyControler.h"
#include "services/GMTTimer.h"

namespace {

BoostVOPtr firstBoost(const World& world, LeagueStatusVO& c, bool coin) {
    for (BoughtItemVO* item : c.usingItems()) {
        ItemVOPtr def = item->item(world.items());
        if (!def || def->type() != ItemVO::BOOST) continue;
        BoostVOPtr b = world.boosts.getItemVOByID(item->itemID);
        if (!b || b->isBoostCoin() != coin) continue;
        // The first boost of the wanted kind settles the search, even when expired. An empty boost
        // is returned rather than null, so the result can be read without a check.
        return item->expired(world, GMTTimer::nowLocalSeconds()) ? std::make_shared<const BoostVO>() : b;
    }
    return std::make_shared<const BoostVO>();
}

}  // namespace

BoostVOPtr StartMatchCommand::getExpBoost(const World& world, LeagueStatusVO& c) {
    return firstBoost(world, c, false);
}
BoostVOPtr StartMatchCommand::getCoinBoost(const World& world, LeagueStatusVO& c) {
    return firstBoost(world, c, true);
}

bool StartMatchCommand::excute(const World& world, LeagueStatusVO& c) {
    LeagueSession& session = LeagueSession::instance();
    // The item is tested first, so costOneEnergy is not called while it runs; false therefore
    // means either that or an empty meter.
    const bool spent = !c.haveNoLimitEnergyItem && EnergyControler::costOneEnergy(c);
    if (spent) session.onEnergyChange();
    session.expBoost = getExpBoost(world, c);
    session.coinBoost = getCoinBoost(world, c);
    return spent;
}
