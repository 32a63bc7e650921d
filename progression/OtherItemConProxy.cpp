/*
 * Loads the goods catalogue into an id map for lookups and a list that keeps file order for
 * display and product searches.
 */
#include "progression/OtherItemConProxy.h"

#include "engine/core/Log.h"

#include "core/data/ConfEntry.h"

OtherItemVOPtr OtherItemConProxy::getItemVOByID(int id) const {
    auto it = dic_.find(id);
    return it == dic_.end() ? nullptr : it->second;
}

OtherItemVOPtr OtherItemConProxy::getItemByProductID(const std::string& productID) const {
    // Goods without a store product carry an empty id, so an empty search would otherwise match
    // the first of them.
    if (productID.empty()) return nullptr;
    for (const OtherItemVOPtr& o : order_)
        if (o->productID == productID) return o;
    return nullptr;
}

void OtherItemConProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Items>0>item")) {
        // The number rises for rejected entries too, so it stays the entry's position in the file.
        ConfEntry e(node, source, "item", ++number);
        auto vo = std::make_shared<OtherItemVO>();
        vo->id = e.requiredInt("id");
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->coins = e.requiredInt("coin");
        vo->gems = e.requiredInt("gems");
        vo->productID = e.text("productID");
        vo->canUnEquip = e.optionalFlag("canUnEquip");
        vo->noAds = e.optionalFlag("noAds");
        vo->noEnergyLimit = e.optionalFlag("noEnergyLimit");
        vo->energyRecoverFast = e.optionalFlag("energyRecoverFast");
        vo->cele1 = e.optionalFlag("cele1");
        // A bad entry is left out and reading goes on with the next.
        if (!e.accept()) continue;
        keepById(dic_, order_, vo, e, source);
    }
}
