#pragma once
// Buying a shop item with coins or gems. A rule: it works on the career
// record it is given, checks the balance, hands the item over (put to use at
// once where it is worn) and takes the price together, and says what
// happened; the shop row shows the answer (the "too few" box, the balance's
// notice, the sound) and saves once.

class CoinItemVO;
class LeagueStatusVO;
class ItemVO;
struct OtherItemVO;
struct World;

/** The shop's coin and gem purchases (static). */
struct ShopPurchase {
    enum class Outcome {
        Bought,  ///< handed over and paid
        TooFew,  ///< the balance does not cover the price: nothing changes
    };
    struct Result {
        Outcome outcome = Outcome::TooFew;
        bool gems = false;       ///< paid (or asked) in gems rather than coins
        int price = 0;           ///< what the purchase cost (or would have)
        int coinsGot = 0;        ///< the coins a coin bundle paid in
        bool itemAdded = false;  ///< shoes or a boost were handed over (the item notice)
        bool bought() const { return outcome == Outcome::Bought; }
    };
    /** How an item on sale is paid for. */
    enum class Payment {
        Coins,  ///< it has a coin price
        Gems,   ///< no coin price, a gem price
        Store,  ///< neither: it is sold for money through the store
    };

    /** The way a price is paid: coins when coins > 0, else gems when gems > 0, else the store. */
    static Payment payment(int coins, int gems);

    /** Whether the balance covers a price in gems (or coins). */
    static bool affords(const LeagueStatusVO& career, bool gems, int price);
    /** Shoes or a boost for their gem (or coin) price: owned and worn from now (local seconds), itemAdded.
     *  Wearing it takes off an exclusive item of its kind, as world's catalogues describe them. */
    static Result buyItem(const World& world, LeagueStatusVO& career, const ItemVO& item, bool gems, double now);
    /** One of the other items for its gem (or coin) price: fast energy recovery, or a goal celebration
     *  owned and chosen; the items the store sells (no ads, unlimited energy) are only paid for here. */
    static Result buyOther(LeagueStatusVO& career, const OtherItemVO& item, bool gems);
    /** A coin bundle for its gem price: its coins paid in. */
    static Result buyCoins(LeagueStatusVO& career, const CoinItemVO& bundle);
};
