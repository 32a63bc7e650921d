/*
 * Turns the gem entries of a parsed document into shared records and finds them by product id with
 * a linear scan. read fills order_, and the lookups only walk it, so both give products in the
 * same order.
 */
#include "services/GemsItemProxy.h"

#include "core/data/ConfEntry.h"

GemsItemVOPtr GemsItemProxy::getVOByProductID(const std::string& id) const {
    for (const GemsItemVOPtr& g : order_)
        if (g->productID == id) return g;
    return nullptr;
}

std::vector<std::string> GemsItemProxy::productIDS() const {
    std::vector<std::string> ids;
    for (const GemsItemVOPtr& g : order_) ids.push_back(g->productID);
    return ids;
}

void GemsItemProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Items>0>item")) {
        ConfEntry e(node, source, "item", ++number);
        auto vo = std::make_shared<GemsItemVO>();
        vo->productID = e.requiredText("id");
        e.setId(vo->productID);
        vo->num = e.requiredInt("num");
        // A rejected entry is skipped before order_ is touched, so an earlier record with the same
        // id stays as it was.
        if (!e.accept()) continue;
        bool replaced = false;
        for (GemsItemVOPtr& g : order_)
            if (g->productID == vo->productID) {
                // Ids a, b, a leave the list as a, b, with a holding the third entry's data.
                g = vo;
                replaced = true;
            }
        if (!replaced) order_.push_back(vo);
    }
}
