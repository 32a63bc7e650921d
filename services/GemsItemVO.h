#pragma once
// A gem product: gems bought with money through the store.

#include "services/MoneyItemVO.h"

/** A gem product, read from "conf/league/gems". */
class GemsItemVO : public MoneyItemVO {
public:
    std::string productID;  ///< the store product id
    /** The text "gems", " + " and the amount. */
    std::string name() const override;
};
using GemsItemVOPtr = std::shared_ptr<const GemsItemVO>;
