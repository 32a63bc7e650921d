#pragma once
// The other goods: ad removal, unlimited energy for a day, fast energy
// recovery and a goal celebration. Permanent, never worn out by use.

#include <memory>
#include <string>

/** An other item, read from "conf/league/other_items"; one flag is set per item. */
struct OtherItemVO {
    bool noAds = false;
    bool noEnergyLimit = false;
    bool energyRecoverFast = false;
    bool cele1 = false;  ///< the goal celebration that makes the career scorer play its special dance
    int id = 0;
    int coins = 0;          ///< price in coins; 0 when not sold for coins
    int gems = 0;           ///< price in gems
    std::string productID;  ///< store product id; empty when not a product
    bool canUnEquip = false;

    /** Texts and picture of the first flag set (empty with none). */
    std::string name() const;
    std::string desc() const;
    std::string icon() const;
};

using OtherItemVOPtr = std::shared_ptr<const OtherItemVO>;
