#include "services/ui/HandlePurchaseSuccessCommand.h"

#include "engine/core/Log.h"

#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ItemConfProxy.h"
#include "core/ui/Alert.h"
#include "progression/EnergyControler.h"
#include "progression/OtherItemConProxy.h"
#include "services/AM.h"
#include "services/GMTTimer.h"
#include "services/GemsItemProxy.h"
#include "services/GemsUtil.h"
#include "services/HandlePackPurchaseCommand.h"
#include "services/PackItemConProxy.h"
#include "services/ui/AchievementTriggers.h"

void HandlePurchaseSuccessCommand::excute(const std::string& productID) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("goods of " + productID + " not handed over: no career is loaded");
        return;
    }
    std::string name;
    if (GemsItemVOPtr g = GemsItemProxy::instance().getVOByProductID(productID)) {
        name = g->name();
        GemsUtil::changeGems(*c, g->num, true);
    } else if (OtherItemVOPtr o = OtherItemConProxy::instance().getItemByProductID(productID)) {
        name = o->name();
        if (o->noAds) Cookie::setNoAds(true);
        if (o->energyRecoverFast) c->energyRecoverFast = true;
        if (o->noEnergyLimit) {
            c->noLimitEnergyStartTime = GMTTimer::nowLocalSeconds();
            c->haveNoLimitEnergyItem = true;
            EnergyControler::addEnergy(*c, GameConfig::TOTAL_ENERGY, false);
        }
        // Fast recovery is saved at once too: a purchase must not wait for some later save.
        if (o->energyRecoverFast || o->noEnergyLimit) CookieForLeague::saveCurrentLeague();
        if (o->noEnergyLimit) LeagueSession::instance().onItemAdd();
    } else if (PackItemVOPtr p = PackItemConProxy::instance().getItemByProductID(productID)) {
        name = p->name();
        HandlePackPurchaseCommand().excute(*c, productID);
    } else {
        ItemVOPtr shoe = ItemConfProxy::instance().getItemByProductID(productID);
        if (!shoe) {
            AM::logEvent("error_product", productID);
            eng::Log::warn("sold product " + productID + " is in no catalogue: nothing handed over");
            return;
        }
        ItemVOPtr rec = shoe->type() == 1 ? ItemConfProxy::instance().getItemVOByID(shoe->id) : nullptr;
        if (rec) {
            name = rec->name();
            c->addItem(rec->id, GMTTimer::nowLocalSeconds());
            c->addUsingItem(rec->id, GMTTimer::nowLocalSeconds());
            CookieForLeague::saveCurrentLeague();
            LeagueSession::instance().onItemAdd();
            AchievementTriggers::onItemBought();
        }
    }
    if (!name.empty()) Alert::create(LM::getText("buySuccess", name), {}, {}, false);
}
