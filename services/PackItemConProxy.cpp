/*
 * Turns the pack entries of a parsed document into shared records and finds them by product id.
 * read fills order_, and both lookups end in the same linear scan over it.
 */
#include "services/PackItemConProxy.h"

#include "core/data/ConfEntry.h"

PackItemVOPtr PackItemConProxy::getItemVOByID(const std::string& productID) const {
    // The same search under a second name, so the empty-id rule below holds here too.
    return getItemByProductID(productID);
}

PackItemVOPtr PackItemConProxy::getItemByProductID(const std::string& id) const {
    if (id.empty()) return nullptr;
    for (const PackItemVOPtr& p : order_)
        if (p->productID == id) return p;
    return nullptr;
}

void PackItemConProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Items>0>item")) {
        ConfEntry e(node, source, "item", ++number);
        auto vo = std::make_shared<PackItemVO>();
        vo->productID = e.requiredText("product_id");
        e.setId(vo->productID);
        // A rejected entry neither replaces an earlier pack nor joins the list.
        if (!e.accept()) continue;
        bool replaced = false;
        for (PackItemVOPtr& p : order_)
            if (p->productID == vo->productID) {
                // Replacing in place keeps the pack's position, so a later duplicate changes the
                // data but not the order.
                p = vo;
                replaced = true;
            }
        if (!replaced) order_.push_back(vo);
    }
}
