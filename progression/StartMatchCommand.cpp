#include "progression/StartMatchCommand.h"

#include "engine/core/Log.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostConfProxy.h"
#include "progression/EnergyControler.h"
#include "services/GMTTimer.h"

namespace {

BoostVOPtr firstBoost(bool coin) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return std::make_shared<const BoostVO>();
    for (BoughtItemVO* item : c->usingItems()) {
        ItemVOPtr def = item->item();
        if (!def || def->type() != ItemVO::BOOST) continue;
        BoostVOPtr b = BoostConfProxy::instance().getItemVOByID(item->itemID);
        if (!b || b->isBoostCoin() != coin) continue;
        return item->expired(GMTTimer::nowLocalSeconds()) ? std::make_shared<const BoostVO>() : b;
    }
    return std::make_shared<const BoostVO>();
}

}  // namespace

BoostVOPtr StartMatchCommand::getExpBoost() {
    return firstBoost(false);
}
BoostVOPtr StartMatchCommand::getCoinBoost() {
    return firstBoost(true);
}

void StartMatchCommand::excute() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("a match starts without a career");
        return;
    }
    LeagueSession& session = LeagueSession::instance();
    if (!c->haveNoLimitEnergyItem && EnergyControler::costOneEnergy(true)) session.onEnergyChange();
    session.expBoost = getExpBoost();
    session.coinBoost = getCoinBoost();
}
