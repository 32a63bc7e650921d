#pragma once
// The replay slot shop ("ui/league/AddReplaySlotsView"): a career keeps room
// for maxReplays replay files (5 to start with) and can buy +5, +10 or +20
// for coins or +100 for gems, up to 250. A purchase raises the limit first and
// then spends, which saves the career with the new limit.

#include "engine/core/Component.h"

/** The replay slot shop (a modal pop-up). */
class AddReplaySlotsView : public eng::Component {
public:
    /** Prices: coins of +5, +10, +20 slots and gems of +100. */
    int coins_5 = 5000;
    int coins_10 = 9500;
    int coins_20 = 18000;
    int gems_100 = 90;
    /** Highest maxReplays a career can reach. */
    int MAX_VALUE = 250;

    static AddReplaySlotsView* create();

    void add5();
    void add10();
    void add20();
    void add100();
    void close();
    /** Shows the slot count and the four offers. */
    void refreshView();

    void start() override;
    static void registerTemplate();

private:
    /** Buys n slots for a price in coins, or in gems. */
    void buy(int n, int price, bool gems);
    bool closing_ = false;
};
