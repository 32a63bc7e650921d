#pragma once
// The other-items catalogue, read once from "conf/league/other_items".

#include "core/data/LazyConf.h"
#include "progression/OtherItemVO.h"

#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the other items. */
class OtherItemConProxy : public LazyConf<OtherItemConProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/other_items";

    /** The item, none when the id is unknown. */
    OtherItemVOPtr getItemVOByID(int id) const;
    /** A new list of every item, in file order. */
    std::vector<OtherItemVOPtr> itemList() const { return order_; }
    /** The first item with that store product id; none for an empty id or no match. */
    OtherItemVOPtr getItemByProductID(const std::string& productID) const;

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, OtherItemVOPtr> dic_;
    std::vector<OtherItemVOPtr> order_;
};
