#pragma once
// The packs, read once from "conf/league/pack_items".

#include "core/data/LazyConf.h"
#include "services/PackItemVO.h"

#include <string>
#include <vector>

/** Reader of the packs, keyed by store product id. */
class PackItemConProxy : public LazyConf<PackItemConProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/pack_items";
    /** The product id of the one pack the offer shows. */
    static inline const std::string WC_PACK = "wc_pack";
    /** The pack with that product id, none when unknown. */
    PackItemVOPtr getItemVOByID(const std::string& productID) const;
    /** Every pack, in the order first read. */
    std::vector<PackItemVOPtr> itemList() const { return order_; }
    /** The first pack with that product id; none for an empty id or no match. */
    PackItemVOPtr getItemByProductID(const std::string& id) const;
    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::vector<PackItemVOPtr> order_;
};
