#pragma once
// Handing over what the store sold for money. A rule: it works on the career
// record it is given and says what the product was and what must follow;
// the purchase command runs the follow-ups (the device-wide no-ads mark,
// the one save, the notices, the "bought" box) in their order.

#include "core/data/World.h"

#include <string>

class LeagueStatusVO;

/** The store's goods (static). */
struct StorePurchase {
    enum class Goods {
        Unknown,  ///< in no catalogue: nothing handed over
        Gems,     ///< a gem bundle, paid in
        Other,    ///< no ads, fast energy recovery or unlimited energy
        Pack,     ///< the starter pack: named only, its own command hands it over
        Item,     ///< shoes, owned and worn from now (nothing when the catalogue lacks the shoe)
    };
    struct Result {
        Goods goods = Goods::Unknown;
        /** The product's name for the "bought" box; empty: no box. */
        std::string name;
        /** Set the device-wide no-ads mark (it lives outside the career). */
        bool noAds = false;
        /** Save the career at once: the purchase must not wait for some later save. */
        bool saveNow = false;
        /** An item was added (the item notice). */
        bool itemAdded = false;
        /** Shoes were bought (the achievement). */
        bool itemBought = false;
    };

    /** Hands over the product sold as productID; now: local seconds, which time the unlimited energy and
     *  the shoes. */
    static Result handOver(const World& world, LeagueStatusVO& career, const std::string& productID, double now);
};
