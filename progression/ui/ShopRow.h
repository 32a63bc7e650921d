#pragma once
// The buy flow every item row of the shop shares: the way the price is paid
// (coins, gems or the store), the purchase with the balance through the
// shop's rule with its follow-ups in one order (the "too few" box, or the one
// save, the item notice, the balance's notice and sound, the redraw), and the
// purchase through the store. The rows only show their item and name the
// rule that hands it over.

#include "core/ui/ARender.h"
#include "progression/ShopPurchase.h"

#include <optional>
#include <string>

class LeagueStatusVO;

/** Base of the shop rows that sell one item (ItemRender, OtherItemRender). */
class ShopRow : public ARender {
public:
    /** The buy button: ignored while saving or when the row says no (mayBuy); then the way the price is
     *  paid (ShopPurchase::payment) and the click sound. */
    void onClickBuy();
    /** Buys with coins (or gems): nothing while saving or without a career; the rule's answer; too few: the
     *  box; bought: one save, the item notice when an item was added, the balance's notice, the redraw. */
    void buyByCoins();
    void buyByGems();
    /** Asks the store for the item's product; its goods come only with the store's success, and the row
     *  redraws then. */
    void buyByCash();

protected:
    /** What the row sells, as the buy flow needs it. */
    struct Goods {
        int id = 0;
        std::string name;
        int coins = 0, gems = 0;
        std::string productID;
    };
    /** The row's goods; none when its data is something else. */
    virtual std::optional<Goods> goods() const = 0;
    /** The rule that hands the goods over to career for their gem (or coin) price. */
    virtual ShopPurchase::Result pay(LeagueStatusVO& career, bool gems) const = 0;
    /** Whether a tap on the buy button goes on (a row may send the player elsewhere first). */
    virtual bool mayBuy() { return true; }
    /** After a purchase with the balance: the rows' status redrawn. */
    virtual void statusChanged() = 0;

private:
    void buyWith(bool gems);
};
