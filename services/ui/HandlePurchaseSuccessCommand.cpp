/*
 * Turns a sold product's id into goods for the loaded career. StorePurchase::handOver gets the
 * career record, and the flags of its result choose which follow-ups excute() runs. A pack takes a
 * further step through handOverPack(), which has its own result flags and its own save.
 */
#include "services/ui/HandlePurchaseSuccessCommand.h"

#include "engine/core/Log.h"

#include "core/Cookie.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/ui/Alert.h"
#include "progression/StorePurchase.h"
#include "services/AM.h"
#include "services/GMTTimer.h"
#include "services/HandlePackPurchaseCommand.h"
#include "services/ui/AchievementTriggers.h"

void HandlePurchaseSuccessCommand::excute(const std::string& productID) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("goods of " + productID + " not handed over: no career is loaded");
        return;
    }
    const StorePurchase::Result r =
        StorePurchase::handOver(World::loaded(), *c, productID, GMTTimer::nowLocalSeconds());
    // Leaves before any follow-up, so an unknown id causes no save, notice or success box.
    if (r.goods == StorePurchase::Goods::Unknown) {
        AM::logEvent("error_product", productID);
        eng::Log::warn("sold product " + productID + " is in no catalogue: nothing handed over");
        return;
    }
    if (r.noAds) Cookie::setNoAds(true);
    // A pack is saved inside this call, whatever saveNow says.
    if (r.goods == StorePurchase::Goods::Pack) handOverPack(*c);
    if (r.saveNow) CookieForLeague::saveCurrentLeague();
    if (r.itemAdded) LeagueSession::instance().onItemAdd();
    if (r.itemBought) AchievementTriggers::onItemBought();
    if (!r.name.empty()) Alert::create(LM::getText("buySuccess", r.name), {}, {}, false);
}

void HandlePurchaseSuccessCommand::handOverPack(LeagueStatusVO& c) {
    const HandlePackPurchaseCommand::Result r =
        HandlePackPurchaseCommand().excute(World::loaded(), c, GMTTimer::nowLocalSeconds());
    if (r.noAds) Cookie::setNoAds(true);
    if (r.itemAdded) LeagueSession::instance().onItemAdd();
    CookieForLeague::saveCurrentLeague();
    DelayCall::call(
        [] {
            // The session is looked up again because it may have ended during the delay; the
            // lambda captures nothing, so it holds no reference to the career record.
            if (LeagueSession::hasInstance()) LeagueSession::instance().onBuyPack();
        },
        HandlePackPurchaseCommand::BUY_PACK_DELAY);
}
