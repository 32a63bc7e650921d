/*
 * Sends an id look-up to one of two catalogues by range, and searches the shoes alone for a store
 * product id.
 */
#include "core/data/ItemConfProxy.h"

#include "core/data/BoostConfProxy.h"
#include "core/data/ShoesConfProxy.h"

ItemVOPtr ItemConfProxy::getItemVOByID(int id) const {
    if (id >= ItemVO::FIRST_BOOST_ID) return boosts_->getItemVOByID(id);
    return shoes_->getItemVOByID(id);
}

ItemVOPtr ItemConfProxy::getItemByProductID(const std::string& productID) const {
    // Shoes not sold for money have an empty productID, so an empty query would match one of them.
    if (productID.empty()) return nullptr;
    for (const ShoesVOPtr& s : shoes_->itemList())
        if (s->productID == productID) return s;
    return nullptr;
}
