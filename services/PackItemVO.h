#pragma once
// A pack product: a bundle of goods bought with money through the store. Its
// goods are fixed in HandlePackPurchaseCommand.

#include <memory>
#include <string>

/** A pack, read from "conf/league/pack_items". */
class PackItemVO {
public:
    std::string productID;
    /** The title: the text keyed by the product id. */
    std::string name() const;
};
using PackItemVOPtr = std::shared_ptr<const PackItemVO>;
