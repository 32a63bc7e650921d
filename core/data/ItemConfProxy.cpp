/*
 * Routes an id to the boost or shoes reader and searches store ids among enabled shoes.
 */
#include "core/data/ItemConfProxy.h"

#include "core/data/BoostConfProxy.h"
#include "core/data/ShoesConfProxy.h"

ItemConfProxy& ItemConfProxy::instance() {
    static ItemConfProxy proxy;
    return proxy;
}

ItemVOPtr ItemConfProxy::getItemVOByID(int id) const {
    if (id >= ItemVO::FIRST_BOOST_ID) return BoostConfProxy::instance().getItemVOByID(id);
    return ShoesConfProxy::instance().getItemVOByID(id);
}

ItemVOPtr ItemConfProxy::getItemByProductID(const std::string& productID) const {
    // Items not sold for money have an empty productID, so an empty query would match the first of
    // them.
    if (productID.empty()) return nullptr;
    for (const ShoesVOPtr& s : ShoesConfProxy::instance().itemList())
        if (s->productID == productID) return s;
    return nullptr;
}
