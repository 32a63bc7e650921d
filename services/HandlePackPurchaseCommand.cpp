#include "services/HandlePackPurchaseCommand.h"

#include "core/Cookie.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "services/CoinUtil.h"
#include "services/GMTTimer.h"
#include "services/GemsUtil.h"

void HandlePackPurchaseCommand::excute(LeagueStatusVO& c, const std::string&) {
    GemsUtil::changeGems(c, GEMS, false);
    CoinUtil::changeCoin(c, COINS, false);
    c.addFreeItem(BOOST_ID, BOOST_ROUNDS);
    c.addUsingItem(BOOST_ID, GMTTimer::nowLocalSeconds());
    for (int id : SHOE_IDS) {
        c.addFreeItem(id, SHOE_ROUNDS);
        c.addUsingItem(id, GMTTimer::nowLocalSeconds());
    }
    Cookie::setNoAds(true);
    c.energyRecoverFast = true;
    LeagueSession::instance().onItemAdd();
    CookieForLeague::saveCurrentLeague();
    DelayCall::call(
        [] {
            if (LeagueSession::hasInstance()) LeagueSession::instance().onBuyPack();
        },
        BUY_PACK_DELAY);
}
