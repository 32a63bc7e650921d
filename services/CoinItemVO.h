#pragma once
// A coin pack: coins bought with gems in the shop.

#include "services/MoneyItemVO.h"

/** A coin pack, read from "conf/league/coins". */
class CoinItemVO : public MoneyItemVO {
public:
    int costGems = 0;  ///< the price in gems
    /** "shop/coin/" + id. */
    std::string icon() const override;
    /** The text "coinsadd_" with the amount. */
    std::string name() const override;
};
using CoinItemVOPtr = std::shared_ptr<const CoinItemVO>;
