#include "progression/StartMatchCommand.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"
#include "progression/BoostConfProxy.h"

void StartMatchCommand::excute() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("a match starts without a career");
        return;
    }
    LeagueSession& session = LeagueSession::instance();
    if (!c->haveNoLimitEnergyItem && c->energy > 0) {
        --c->energy;
        session.onEnergyChange();
        CookieForLeague::saveCurrentLeague();
    }
    session.expBoost = std::make_shared<const BoostVO>();
    session.coinBoost = std::make_shared<const BoostVO>();
    bool haveExp = false, haveCoin = false;
    for (BoughtItemVO* item : c->getUsingItems(ItemVO::BOOST)) {
        BoostVOPtr b = BoostConfProxy::instance().getItemVOByID(item->itemID);
        if (!b) continue;
        if (b->isBoostCoin() && !haveCoin) {
            session.coinBoost = b;
            haveCoin = true;
        } else if (!b->isBoostCoin() && !haveExp) {
            session.expBoost = b;
            haveExp = true;
        }
    }
}
