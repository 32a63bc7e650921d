/*
 * Sells shop goods against the career's coin or gem balance. Each purchase follows one path: asked
 * fills in the price, affords checks it before anything on the career changes, and pay takes the
 * price and marks the result as bought. Nothing is saved here.
 */
#include "progression/ShopPurchase.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/ItemVO.h"
#include "progression/OtherItemVO.h"
#include "services/CoinItemVO.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"

#include <algorithm>

namespace {

// The outcome stays at its default, TooFew, so a purchase that returns early already carries the
// refusal and its price.
ShopPurchase::Result asked(bool gems, int price) {
    ShopPurchase::Result r;
    r.gems = gems;
    r.price = price;
    return r;
}

// Does not check the balance itself; affords must have passed first.
void pay(LeagueStatusVO& career, ShopPurchase::Result& r) {
    if (r.gems)
        GemsUtil::changeGems(career, -r.price);
    else
        CoinUtil::changeCoin(career, -r.price);
    r.outcome = ShopPurchase::Outcome::Bought;
}

}  // namespace

ShopPurchase::Payment ShopPurchase::payment(int coins, int gems) {
    if (coins > 0) return Payment::Coins;
    return gems > 0 ? Payment::Gems : Payment::Store;
}

bool ShopPurchase::affords(const LeagueStatusVO& career, bool gems, int price) {
    // A balance equal to the price is enough: 50 gems buy an item that costs 50.
    return (gems ? GemsUtil::gems(career) : CoinUtil::coin(career)) >= price;
}

ShopPurchase::Result ShopPurchase::buyItem(const World& world, LeagueStatusVO& career, const ItemVO& item, bool gems,
                                           double now) {
    Result r = asked(gems, gems ? item.gems : item.coins);
    if (!affords(career, gems, r.price)) return r;
    career.addItem(item.id, now);
    career.addUsingItem(world, item.id, now);
    pay(career, r);
    r.itemAdded = true;
    return r;
}

ShopPurchase::Result ShopPurchase::buyOther(LeagueStatusVO& career, const OtherItemVO& item, bool gems) {
    Result r = asked(gems, gems ? item.gems : item.coins);
    if (!affords(career, gems, r.price)) return r;
    pay(career, r);
    if (item.energyRecoverFast) career.energyRecoverFast = true;
    if (item.cele1) {
        // The id is listed once however often it is bought, but each purchase makes this
        // celebration the chosen one.
        if (std::count(career.boughtCeleAnis.begin(), career.boughtCeleAnis.end(), item.id) == 0)
            career.boughtCeleAnis.push_back(item.id);
        career.celeAni = item.id;
    }
    return r;
}

ShopPurchase::Result ShopPurchase::buyCoins(LeagueStatusVO& career, const CoinItemVO& bundle) {
    Result r = asked(true, bundle.costGems);
    if (!affords(career, true, r.price)) return r;
    CoinUtil::changeCoin(career, bundle.num);
    r.coinsGot = bundle.num;
    pay(career, r);
    return r;
}
