// The shop's coin and gem purchases on a career record of the test's own, with no screen and no
// current career: a purchase the balance covers hands the goods over and takes exactly the price in
// the currency asked, one it does not cover changes nothing, and an owned item bought again is renewed.

#include "core/career/LeagueStatusVO.h"
#include "core/data/ItemVO.h"
#include "core/data/World.h"
#include "progression/OtherItemVO.h"
#include "progression/ShopPurchase.h"
#include "services/CoinItemVO.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Purchases take the time as an argument, so the expected start times are exact and no clock has
// to be set.
constexpr double NOW = 5000;

// Each test gets a fresh fixture, and balance() replaces the whole record, so items, flags and
// counters from an earlier case cannot leak into the next.
struct ShopPurchaseRules : ::testing::Test {
    LeagueStatusVO career;
    void balance(int coins, int gems) {
        career = LeagueStatusVO();
        career.coin = coins;
        career.gems = gems;
    }
};

// The id stays 7 whatever the prices, so two calls describe the same item; the tests look it up by
// that id.
ItemVO shoe(int coins, int gems) {
    ItemVO i;
    i.id = 7;
    i.coins = coins;
    i.gems = gems;
    return i;
}

// The item costs 300 coins or 10 gems. The cases sit on both sides of the limit: 300 coins buy it
// and leave 0, 299 do not, and the 50 gems beside them are not used to make up the missing coin.
TEST_F(ShopPurchaseRules, AnItemIsPaidInTheCurrencyAskedOrNotAtAll) {
    struct Case {
        const char* what;
        int coins, gems;  // balance before
        bool inGems;
        bool bought;
        int coinsAfter, gemsAfter;
    } cases[] = {
        {"coins covering the price", 500, 3, false, true, 200, 3},
        {"coins exactly the price", 300, 3, false, true, 0, 3},
        {"one coin short", 299, 50, false, false, 299, 50},
        {"gems covering the price", 500, 12, true, true, 500, 2},
        {"one gem short", 5000, 9, true, false, 5000, 9},
    };
    for (const Case& c : cases) {
        balance(c.coins, c.gems);
        const ShopPurchase::Result r = ShopPurchase::buyItem(World::loaded(), career, shoe(300, 10), c.inGems, NOW);
        EXPECT_EQ(r.bought(), c.bought) << c.what;
        // Currency and price are reported for a refused purchase as well, so these two checks do
        // not depend on the outcome.
        EXPECT_EQ(r.gems, c.inGems) << c.what;
        EXPECT_EQ(r.price, c.inGems ? 10 : 300) << c.what;
        EXPECT_EQ(r.itemAdded, c.bought) << c.what << ": the item notice";
        EXPECT_EQ(career.coin, c.coinsAfter) << c.what;
        EXPECT_EQ(career.gems, c.gemsAfter) << c.what;
        const BoughtItemVO* owned = career.findBoughtItem(7);
        EXPECT_EQ(owned != nullptr, c.bought) << c.what;
        if (owned) {
            EXPECT_EQ(owned->startTime, NOW) << c.what;
        }
        // A first purchase is also put on at once, so one item is in use without a separate step
        // to equip it.
        const auto worn = career.usingItems();
        EXPECT_EQ(worn.size(), c.bought ? 1u : 0u) << c.what;
    }
}

TEST_F(ShopPurchaseRules, AnOwnedItemBoughtAgainIsRenewedNotDoubled) {
    balance(1000, 0);
    ASSERT_TRUE(ShopPurchase::buyItem(World::loaded(), career, shoe(300, 0), false, NOW).bought());
    // Wear is set by hand so that the second purchase has something to reset.
    career.findBoughtItem(7)->usedRounds = 4;
    ASSERT_TRUE(ShopPurchase::buyItem(World::loaded(), career, shoe(300, 0), false, NOW + 60).bought());
    EXPECT_EQ(career.boughtItems.size(), 1u);
    EXPECT_EQ(career.findBoughtItem(7)->usedRounds, 0);
    EXPECT_EQ(career.findBoughtItem(7)->startTime, NOW + 60);
    EXPECT_EQ(career.usingItems().size(), 1u);
    // Renewal costs the full price again: 1000 - 2 * 300 = 400.
    EXPECT_EQ(career.coin, 400);
}

// These goods are a flag or a celebration on the career itself, not an entry among the bought
// items, so each kind is checked through its own field.
TEST_F(ShopPurchaseRules, OtherItemsHandOverTheirGoods) {
    OtherItemVO fast;
    fast.id = 2;
    fast.coins = 100;
    fast.energyRecoverFast = true;
    OtherItemVO dance;
    dance.id = 9;
    dance.gems = 4;
    dance.cele1 = true;

    balance(150, 10);
    EXPECT_TRUE(ShopPurchase::buyOther(career, fast, false).bought());
    EXPECT_TRUE(career.energyRecoverFast);
    EXPECT_EQ(career.coin, 50);

    ASSERT_TRUE(ShopPurchase::buyOther(career, dance, true).bought());
    // The repeat is accepted and paid for, 10 - 2 * 4 = 2 gems, yet the id is listed once.
    ASSERT_TRUE(ShopPurchase::buyOther(career, dance, true).bought());
    EXPECT_EQ(std::count(career.boughtCeleAnis.begin(), career.boughtCeleAnis.end(), 9), 1) << "owned once";
    EXPECT_EQ(career.celeAni, 9) << "worn at once";
    EXPECT_EQ(career.gems, 2);

    // Replacing the record also clears the flag set by the first purchase, so the check below
    // shows that the refused one did not set it.
    balance(99, 0);
    const ShopPurchase::Result r = ShopPurchase::buyOther(career, fast, false);
    EXPECT_EQ(r.outcome, ShopPurchase::Outcome::TooFew);
    EXPECT_FALSE(career.energyRecoverFast);
    EXPECT_EQ(career.coin, 99);
}

// The gems equal the price exactly, which is enough: 20 - 20 = 0 gems and 5 + 2000 = 2005 coins.
// The gems spent are also added up in usedGems, from which the kill test counts its packs.
TEST_F(ShopPurchaseRules, ACoinBundleTradesGemsForCoins) {
    CoinItemVO bundle;
    bundle.num = 2000;
    bundle.costGems = 20;
    balance(5, 20);
    const ShopPurchase::Result r = ShopPurchase::buyCoins(career, bundle);
    EXPECT_TRUE(r.bought());
    EXPECT_EQ(r.coinsGot, 2000);
    EXPECT_EQ(career.coin, 2005);
    EXPECT_EQ(career.gems, 0);
    EXPECT_EQ(career.usedGems, 20);

    balance(5, 19);
    EXPECT_FALSE(ShopPurchase::buyCoins(career, bundle).bought());
    EXPECT_EQ(career.coin, 5);
    EXPECT_EQ(career.gems, 19);
}

// The numbers are an item's two prices, not a balance. A price of zero or below means the item is
// not sold in that currency, so -5 coins with 10 gems is paid in gems, and 0 with -1 goes to the
// store.
TEST_F(ShopPurchaseRules, APriceIsPaidInCoinsFirstThenGemsElseInTheStore) {
    struct Case {
        int coins, gems;
        ShopPurchase::Payment payment;
    } cases[] = {
        {300, 10, ShopPurchase::Payment::Coins}, {300, 0, ShopPurchase::Payment::Coins},
        {0, 10, ShopPurchase::Payment::Gems},    {-5, 10, ShopPurchase::Payment::Gems},
        {0, 0, ShopPurchase::Payment::Store},    {0, -1, ShopPurchase::Payment::Store},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopPurchase::payment(c.coins, c.gems), c.payment) << c.coins << " coins, " << c.gems << " gems";
}

}  // namespace
