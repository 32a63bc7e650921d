#pragma once
// The one entry point that finds any item (shoes or boost) by id.

#include "core/data/ItemVO.h"

#include <string>

class BoostConfProxy;
class ShoesConfProxy;

/** Finds items in a shoes and a boost catalogue. Holds no data of its own, only the two readers. */
class ItemConfProxy {
public:
    /** Over a world's two catalogues (World::items(); the loaded ones: World::loadedItems()). */
    ItemConfProxy(const ShoesConfProxy& shoes, const BoostConfProxy& boosts) : shoes_(&shoes), boosts_(&boosts) {}
    /** Ids from 100 on are boosts, lower ids shoes; none when unknown. */
    ItemVOPtr getItemVOByID(int id) const;
    /** The first enabled pair of shoes with that store product id; none for an empty id or no match. */
    ItemVOPtr getItemByProductID(const std::string& productID) const;

private:
    const ShoesConfProxy* shoes_;
    const BoostConfProxy* boosts_;
};
