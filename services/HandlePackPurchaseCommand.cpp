/*
 * Puts the pack's fixed goods into the given career record, then returns flags for the follow-ups
 * left to the caller.
 */
#include "services/HandlePackPurchaseCommand.h"

#include "core/career/LeagueStatusVO.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"

HandlePackPurchaseCommand::Result HandlePackPurchaseCommand::excute(const World& world, LeagueStatusVO& c, double now) {
    // Call once per purchase: each call pays 250 gems and 15000 coins again.
    GemsUtil::changeGems(c, GEMS);
    CoinUtil::changeCoin(c, COINS);
    c.addFreeItem(world, BOOST_ID, BOOST_ROUNDS);
    c.addUsingItem(world, BOOST_ID, now);
    for (int id : SHOE_IDS) {
        c.addFreeItem(world, id, SHOE_ROUNDS);
        c.addUsingItem(world, id, now);
    }
    c.energyRecoverFast = true;
    Result r;
    r.noAds = true;
    r.itemAdded = true;
    return r;
}
