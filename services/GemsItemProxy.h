#pragma once
// The gem products, read once from "conf/league/gems".

#include "core/data/LazyConf.h"
#include "services/GemsItemVO.h"

#include <string>
#include <vector>

/** Reader of the gem products, keyed by store product id. */
class GemsItemProxy : public LazyConf<GemsItemProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/gems";
    /** The product, none when the id is unknown. */
    GemsItemVOPtr getVOByProductID(const std::string& id) const;
    /** Every product, in the order first read (a repeated id replaces the record in place). */
    std::vector<GemsItemVOPtr> itemList() const { return order_; }
    /** The product ids of itemList, same order. */
    std::vector<std::string> productIDS() const;
    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::vector<GemsItemVOPtr> order_;
};
