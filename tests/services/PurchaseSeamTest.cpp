// Money purchases: every path that sells for money goes through the store seam. The desktop store
// grants nothing, saves nothing and says so; a store's success hands the goods over once; a coin or
// gem price never reaches the store.

#include "core/Cookie.h"
#include "core/data/ShoesConfProxy.h"
#include "progression/OtherItemConProxy.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/CoinGemItemRender.h"
#include "progression/ui/ItemRender.h"
#include "progression/ui/OtherItemRender.h"
#include "progression/ui/PackView.h"
#include "services/GemsItemProxy.h"
#include "tests/progression/ShopFixture.h"

#include <functional>

using namespace shoptest;

namespace {

// Runs each way of buying against PurchaseStore and checks what reaches the career, the save
// counter and the store. The first test uses the store that is in place by default; the others
// install a ScriptedStore, which records requests and lets the test choose when and how each is
// answered. A purchase starts with a click on a row or view and goes either to the store, where
// goods wait for an answer, or straight to the career's gems. Expected balances build on the
// fixture's 50 starting gems.
class PurchaseSeam : public Shop {
protected:
    /** The money paths of the game, each started on a fresh screen or row. */
    std::vector<std::pair<std::string, std::function<void()>>> moneyPaths() {
        // Each lambda builds its row or view only when called, so a path starts after the previous
        // one has been cleaned up.
        return {
            {"gem row",
             [this] {
                 row<CoinGemItemRender>(CoinGemItemRender::TEMPLATE,
                                        MoneyItemVOPtr(GemsItemProxy::instance().itemList().front()))
                     ->onClickBuy();
             }},
            {"pack",
             [this] {
                 PackView* p = PackView::create();
                 h.step(2);
                 p->buy();
             }},
            {"no-ads row",
             [this] {
                 row<OtherItemRender>(OtherItemRender::TEMPLATE, OtherItemConProxy::instance().getItemVOByID(1))
                     ->onClickBuy();
             }},
            {"unlimited-energy row",
             [this] {
                 row<OtherItemRender>(OtherItemRender::TEMPLATE, OtherItemConProxy::instance().getItemVOByID(2))
                     ->onClickBuy();
             }},
            {"energy pop-up's unlimited row",
             [this] {
                 AddEnergyView* v = AddEnergyView::create();
                 h.step(2);
                 v->onBuyUnlimitEnergy();
             }},
        };
    }
};

TEST_F(PurchaseSeam, TheDesktopStoreGrantsNothingOnAnyMoneyPath) {
    GMTTimer::setNetworkTime(localNow);
    career->energy = 2;
    for (auto& [name, path] : moneyPaths()) {
        // A copy by value, not a second pointer: the path may change the live career, and the
        // comparison needs the state from before.
        const LeagueStatusVO before = *career;
        const int saves = CookieForLeague::saveRequests;
        const bool noAds = Cookie::noAds();
        path();
        h.step(2);
        EXPECT_EQ(*career, before) << name;
        EXPECT_EQ(CookieForLeague::saveRequests, saves) << name << ": nothing is saved";
        EXPECT_EQ(Cookie::noAds(), noAds) << name;
        EXPECT_TRUE(hinted(PurchaseStore::UNAVAILABLE_TEXT)) << name << ": the player is told";
        EXPECT_FALSE(PurchaseStore::pending()) << name;
        // A toast left over from this path would satisfy the hint check of the next one.
        h.runFor(2.5f);  // the toast goes
        // The pop-up path leaves its view open after the refused purchase.
        for (auto* v : eng::Object::findObjectsOfType<AddEnergyView>()) eng::Object::destroy(&v->object());
        h.step(2);
    }
}

TEST_F(PurchaseSeam, ASuccessHandsTheGoodsOverOnceAndACancelNothing) {
    // The pointer is shared with the store seam, so the test can still read requests and send
    // answers after installing it.
    auto store = std::make_shared<ScriptedStore>();
    PurchaseStore::install(store);
    GemsItemVOPtr product = GemsItemProxy::instance().itemList().front();
    auto* r = row<CoinGemItemRender>(CoinGemItemRender::TEMPLATE, MoneyItemVOPtr(product));

    r->onClickBuy();
    ASSERT_EQ(store->requests.size(), 1u);
    EXPECT_EQ(store->requests[0].productID, product->productID);
    store->answerLast(PurchaseStore::Answer::Cancelled);
    EXPECT_EQ(career->gems, 50) << "a cancel grants nothing";

    r->onClickBuy();
    // Counted after the click and before the answers, so the difference of one covers both
    // successes together.
    const int saves = CookieForLeague::saveRequests;
    store->answerLast(PurchaseStore::Answer::Success);
    store->answerLast(PurchaseStore::Answer::Success);  // the store repeats itself
    EXPECT_EQ(career->gems, 50 + product->num) << "granted once";
    EXPECT_EQ(career->gotGems, product->num);
    EXPECT_EQ(CookieForLeague::saveRequests, saves + 1);
    // Looks at the saved career as well as the live one, so a grant that never reached the save is
    // noticed.
    EXPECT_EQ(saved()->gems, 50 + product->num);
    h.step(2);
    EXPECT_NE(Alert::instance.get(), nullptr) << "the purchase is confirmed";

    // A request replaced by a newer one: its late answer counts for nothing.
    r->onClickBuy();
    // Must be read before the second click, after which the last request is the newer one.
    const uint64_t old = store->requests.back().ticket;
    r->onClickBuy();
    PurchaseStore::answer(old, PurchaseStore::Answer::Success);
    EXPECT_EQ(career->gems, 50 + product->num);
    // The stale answer must not close the newer request either, which still waits for its own.
    EXPECT_TRUE(PurchaseStore::pending());
}

TEST_F(PurchaseSeam, ACoinOrGemPriceNeverReachesTheStore) {
    auto store = std::make_shared<ScriptedStore>();
    PurchaseStore::install(store);
    // Shoe 15 and other item 3 carry a store product id beside their gem price.
    ShoesVOPtr shoe = ShoesConfProxy::instance().getItemVOByID(15);
    // The price of 30 is checked first because the balance below depends on it: 50 - 30 = 20.
    ASSERT_TRUE(shoe && !shoe->productID.empty() && shoe->gems == 30);
    auto* r = row<ItemRender>(ItemRender::TEMPLATE, ItemVOPtr(shoe));
    r->onClickBuy();
    EXPECT_EQ(career->gems, 20);
    EXPECT_NE(career->findBoughtItem(15), nullptr);
    OtherItemVOPtr fast = OtherItemConProxy::instance().getItemVOByID(3);
    ASSERT_TRUE(fast && !fast->productID.empty() && fast->gems > 0);
    // Exactly the price, so a balance of 0 afterwards shows that the full amount was taken.
    career->gems = fast->gems;
    settle();  // a buy during a save is ignored
    OtherItemRender* other = row<OtherItemRender>(OtherItemRender::TEMPLATE, fast);
    ASSERT_FALSE(BackgroundSaver::busy());
    ASSERT_TRUE(other->item());
    other->onClickBuy();
    EXPECT_EQ(career->gems, 0);
    EXPECT_TRUE(career->energyRecoverFast);
    // The same store stayed installed for both purchases, so an empty list covers the shoe and the
    // other item.
    EXPECT_TRUE(store->requests.empty());
}

}  // namespace
