/*
 * Finds a sold product by its store id and hands it over. The catalogues are asked in turn (gems,
 * other items, packs, shoes) and the first match decides, so an id present in two of them counts
 * for the earlier one. Follow-up work is only flagged in the result, for the caller to run.
 */
#include "progression/StorePurchase.h"

#include "core/GameConfig.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ItemConfProxy.h"
#include "progression/EnergyControler.h"
#include "progression/OtherItemConProxy.h"
#include "services/GemsItemProxy.h"
#include "services/GemsUtil.h"
#include "services/PackItemConProxy.h"

StorePurchase::Result StorePurchase::handOver(const World& world, LeagueStatusVO& career, const std::string& productID,
                                              double now) {
    Result r;
    if (GemsItemVOPtr g = GemsItemProxy::instance().getVOByProductID(productID)) {
        r.goods = Goods::Gems;
        r.name = g->name();
        GemsUtil::changeGems(career, g->num);
        r.saveNow = true;
    } else if (OtherItemVOPtr o = OtherItemConProxy::instance().getItemByProductID(productID)) {
        r.goods = Goods::Other;
        r.name = o->name();
        r.noAds = o->noAds;
        if (o->energyRecoverFast) career.energyRecoverFast = true;
        if (o->noEnergyLimit) {
            career.noLimitEnergyStartTime = now;
            career.haveNoLimitEnergyItem = true;
            // Fills the meter as well; addEnergy caps the sum at 6, so points already held cannot
            // push it higher.
            EnergyControler::addEnergy(career, GameConfig::TOTAL_ENERGY);
        }
        // A product that only removes ads changes nothing on the career, so it asks for no save.
        r.saveNow = o->energyRecoverFast || o->noEnergyLimit;
        r.itemAdded = o->noEnergyLimit;
    } else if (PackItemVOPtr p = PackItemConProxy::instance().getItemByProductID(productID)) {
        r.goods = Goods::Pack;
        r.name = p->name();
    } else if (ItemVOPtr shoe = world.items().getItemByProductID(productID)) {
        r.goods = Goods::Item;
        ItemVOPtr rec = shoe->type() == ItemVO::SHOES ? world.items().getItemVOByID(shoe->id) : nullptr;
        if (rec) {
            r.name = rec->name();
            career.addItem(rec->id, now);
            career.addUsingItem(world, rec->id, now);
            // Raised together only after the shoes are handed over; without a record the name
            // stays empty too.
            r.saveNow = r.itemAdded = r.itemBought = true;
        }
    }
    return r;
}
