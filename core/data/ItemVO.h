#pragma once
// The common base of the items a career can own: shoes (ids below 100) and
// boosts (ids from 100 on).

#include <memory>
#include <string>

/** An item of the catalogue. */
class ItemVO {
public:
    static constexpr int SHOES = 1;  ///< item kinds, as type() answers
    static constexpr int BOOST = 2;
    static constexpr int PACK = 3;
    /** Ids from here on are boosts. */
    static constexpr int FIRST_BOOST_ID = 100;

    virtual ~ItemVO() = default;

    int coins = 0;  ///< price in coins
    int gems = 0;   ///< price in gems
    int id = 0;
    std::string productID;    ///< store product id when also sold for money; empty otherwise
    int totalRounds = 0;      ///< rounds the item lasts once owned; 0: no round limit
    double totalSeconds = 0;  ///< seconds the item lasts once owned; 0: no time limit
    int useType = 0;          ///< slot kind; shoes leave it 0

    virtual std::string name() const { return {}; }
    virtual std::string icon() const { return {}; }
    virtual int type() const { return 0; }
    virtual bool canUseOnlyOne() const { return false; }
};

using ItemVOPtr = std::shared_ptr<const ItemVO>;
