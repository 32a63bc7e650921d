#pragma once
// The one entry point that finds any item (shoes or boost) by id.

#include "core/data/ItemVO.h"

#include <string>

/** Finds items in the shoes and boost catalogues. Holds no data of its own. */
class ItemConfProxy {
public:
    static ItemConfProxy& instance();
    /** Ids from 100 on are boosts, lower ids shoes; none when unknown. */
    ItemVOPtr getItemVOByID(int id) const;
    /** The first enabled pair of shoes with that store product id; none for an empty id or no match. */
    ItemVOPtr getItemByProductID(const std::string& productID) const;
};
