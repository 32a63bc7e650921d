/*
 * Turns each item node into a CoinItemVO and serves lookups from dic_ and lists from order_, which
 * keepById fills together.
 */
#include "services/CoinsItemProxy.h"

#include "core/data/ConfEntry.h"

CoinItemVOPtr CoinsItemProxy::getCoinVOByID(int id) const {
    auto it = dic_.find(id);
    return it == dic_.end() ? nullptr : it->second;
}

void CoinsItemProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Items>0>item")) {
        ConfEntry e(node, source, "item", ++number);
        auto vo = std::make_shared<CoinItemVO>();
        vo->id = e.requiredInt("id");
        // Set only after the id was read without error.
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->num = e.requiredInt("num");
        vo->costGems = e.requiredInt("gems");
        vo->hot = e.optionalFlag("hot");
        // A refused pack is skipped; the packs after it still load.
        if (!e.accept()) continue;
        keepById(dic_, order_, vo, e, source);
    }
}
