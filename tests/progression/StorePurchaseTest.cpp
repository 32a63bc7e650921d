// Handing over what the store sold, on a career record of the test's own with no screen and no current
// career: each catalogue's product gives its goods and says which follow-ups it needs (the one save,
// the item notice, the no-ads mark); a product in no catalogue changes nothing.

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"
#include "progression/OtherItemConProxy.h"
#include "progression/StorePurchase.h"
#include "services/GemsItemProxy.h"
#include "services/HandlePackPurchaseCommand.h"
#include "services/PackItemConProxy.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The rules take the time as an argument, so a fixed value can be compared exactly with what they
// store, without reading a clock.
constexpr double NOW = 7000;

// Holds a career of its own and hands it to the rules directly. The result tells which follow-ups
// are left to the caller, so the tests check both the career and the result. The small starting
// amounts make goods that were added easy to tell from goods that were there.
struct StorePurchaseRules : ::testing::Test {
    LeagueStatusVO career;
    // Sets only these three numbers. A test that calls it again for a second purchase still has
    // the flags and items from the first.
    void SetUp() override {
        career.coin = 100;
        career.gems = 5;
        career.energy = 1;
    }
    // Runs after a failed test as well, so a catalogue loaded from text doesn't reach the next
    // one.
    void TearDown() override { OtherItemConProxy::reset(); }
};

TEST_F(StorePurchaseRules, AGemBundleIsPaidInAndSavedAtOnce) {
    // The expected amount and name are read from the catalogue, so a change of the bundles doesn't
    // break the test.
    const GemsItemVOPtr bundle = GemsItemProxy::instance().itemList().front();
    const StorePurchase::Result r = StorePurchase::handOver(World::loaded(), career, bundle->productID, NOW);
    EXPECT_EQ(r.goods, StorePurchase::Goods::Gems);
    EXPECT_EQ(r.name, bundle->name());
    EXPECT_EQ(career.gems, 5 + bundle->num);
    EXPECT_TRUE(r.saveNow);
    // Gems are not an item, so the caller gets no item notice to send and no mark to set, only the
    // save.
    EXPECT_FALSE(r.itemAdded || r.noAds || r.itemBought);
}

// One product carries all three flags and the other only the no-ads one. Together they show that
// each flag works by itself and that the save depends on what changed in the career.
TEST_F(StorePurchaseRules, OtherItemsGiveEachOfTheirFlags) {
    OtherItemConProxy::loadFromText(
        "<Items>"
        "<item><id>9</id><coin>0</coin><gems>0</gems><productID>all</productID><noAds>1</noAds><noEnergyLimit>1</"
        "noEnergyLimit>"
        "<energyRecoverFast>1</energyRecoverFast></item>"
        "<item><id>10</id><coin>0</coin><gems>0</gems><productID>quiet</productID><noAds>1</noAds></item>"
        "</Items>");
    const StorePurchase::Result all = StorePurchase::handOver(World::loaded(), career, "all", NOW);
    EXPECT_EQ(all.goods, StorePurchase::Goods::Other);
    EXPECT_TRUE(all.noAds && all.saveNow && all.itemAdded);
    EXPECT_FALSE(all.itemBought);
    EXPECT_TRUE(career.energyRecoverFast && career.haveNoLimitEnergyItem);
    EXPECT_EQ(career.noLimitEnergyStartTime, NOW);
    // Starting at 1, the energy is filled to the top at once.
    EXPECT_EQ(career.energy, GameConfig::TOTAL_ENERGY);

    SetUp();
    // SetUp() doesn't touch this flag, which the first product switched on; the last check needs
    // it off beforehand.
    career.energyRecoverFast = false;
    const StorePurchase::Result quiet = StorePurchase::handOver(World::loaded(), career, "quiet", NOW);
    EXPECT_TRUE(quiet.noAds);
    EXPECT_FALSE(quiet.saveNow || quiet.itemAdded) << "no ads lives outside the career: no career save";
    EXPECT_FALSE(career.energyRecoverFast);
}

TEST_F(StorePurchaseRules, ThePackIsOnlyNamedAndAnUnknownProductChangesNothing) {
    // A copy taken before both calls, so that one comparison at the end covers the pack and the
    // unknown product.
    const LeagueStatusVO before = career;
    const StorePurchase::Result pack = StorePurchase::handOver(World::loaded(), career, PackItemConProxy::WC_PACK, NOW);
    EXPECT_EQ(pack.goods, StorePurchase::Goods::Pack);
    // The name is filled in even though nothing is handed over, while an unknown product has an
    // empty one.
    EXPECT_FALSE(pack.name.empty());
    EXPECT_FALSE(pack.saveNow) << "the pack's own rule hands it over";
    const StorePurchase::Result none = StorePurchase::handOver(World::loaded(), career, "no.such.product", NOW);
    EXPECT_EQ(none.goods, StorePurchase::Goods::Unknown);
    EXPECT_TRUE(none.name.empty());
    for (const StorePurchase::Result* r : {&pack, &none}) EXPECT_FALSE(r->noAds || r->itemAdded || r->itemBought);
    EXPECT_EQ(career.coin, before.coin);
    EXPECT_EQ(career.gems, before.gems);
    EXPECT_TRUE(career.boughtItems.empty());
}

TEST_F(StorePurchaseRules, ThePacksRuleHandsOverItsGoodsAndLeavesTheFollowUpsToItsCaller) {
    // Its trainer owned with 2 rounds left: the pack's 5 are added to them.
    career.addItem(HandlePackPurchaseCommand::BOOST_ID, NOW - 100);
    // Nothing is used yet, so leftRounds() gives the full number; using all but two of them leaves
    // 2 whatever that number is. With ten rounds, 8 are marked as used.
    career.findBoughtItem(HandlePackPurchaseCommand::BOOST_ID)->usedRounds =
        career.findBoughtItem(HandlePackPurchaseCommand::BOOST_ID)->leftRounds(World::loaded()) - 2;
    const int saves = CookieForLeague::saveRequests;
    const HandlePackPurchaseCommand::Result r = HandlePackPurchaseCommand().excute(World::loaded(), career, NOW);
    EXPECT_TRUE(r.noAds) << "the device-wide mark is the caller's";
    EXPECT_TRUE(r.itemAdded);
    // The rule changes the career and reports back, but asks for no save itself; a request here
    // would add one to the caller's own.
    EXPECT_EQ(CookieForLeague::saveRequests, saves) << "the caller saves";
    EXPECT_EQ(career.gems, 5 + HandlePackPurchaseCommand::GEMS);
    EXPECT_EQ(career.coin, 100 + HandlePackPurchaseCommand::COINS);
    EXPECT_TRUE(career.energyRecoverFast);
    EXPECT_EQ(career.findBoughtItem(HandlePackPurchaseCommand::BOOST_ID)->leftRounds(World::loaded()),
              2 + HandlePackPurchaseCommand::BOOST_ROUNDS);
    for (int id : HandlePackPurchaseCommand::SHOE_IDS) {
        const BoughtItemVO* shoe = career.findBoughtItem(id);
        // Stops here when a shoe is missing, as the next line reads through the pointer.
        ASSERT_NE(shoe, nullptr) << id;
        EXPECT_EQ(shoe->leftRounds(World::loaded()), HandlePackPurchaseCommand::SHOE_ROUNDS) << id;
    }
    std::vector<int> worn;
    for (const BoughtItemVO* b : career.usingItems()) worn.push_back(b->itemID);
    // The order in which items were put on doesn't matter here. The expected list is in rising
    // order, so the ids are sorted before they are compared.
    std::sort(worn.begin(), worn.end());
    EXPECT_EQ(worn, (std::vector<int>{12, 16, 17, HandlePackPurchaseCommand::BOOST_ID})) << "all worn from now";
}

}  // namespace
