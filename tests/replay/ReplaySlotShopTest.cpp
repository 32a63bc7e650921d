// The replay slot shop: its offers, the 250 limit, too few coins or gems
// (with the way to the shop), and a purchase that saves the career with the
// new limit.
#include "engine/ui/Text.h"

#include "ReplayFixture.h"
#include "TestScenes.h"
#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/ui/Alert.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/TopMainView.h"
#include "replay/ReplayExits.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "tests/engine/NetTestServer.h"

namespace {

// Opens the replay slot shop over the services scene and checks the career, the alerts and the
// screens that follow a purchase. The fixture and CookieForLeague share one career object, so a
// test sets coins, gems and the limit on it directly and reads the outcome from the same place.
// Funds are set before the buying method is called. Most tests make the shop with open(); the last
// one reaches it through the save button of the replay screen.
class ReplaySlotShop : public ReplayFixture {
protected:
    void SetUp() override {
        ReplayFixture::SetUp();
        career = std::make_shared<LeagueStatusVO>();
        career->saveSlotID = 0;
        // The purchase test reads the saved career back under this same slot name.
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
        CookieForLeague::setCurrentLeagueData(career);
        testscenes::loadServicesScene(h);
    }
    void TearDown() override {
        // A test may have put in a lambda that refers to its own local variables, so the hook is
        // emptied before anything can call it after the test.
        ReplayExits::openCoinShop = {};
        ReplayFixture::TearDown();
    }
    std::shared_ptr<LeagueStatusVO> career;

    AddReplaySlotsView* open() {
        AddReplaySlotsView* v = AddReplaySlotsView::create();
        h.step(2);
        return v;
    }
    static std::string alertText() {
        Alert* a = Alert::instance.get();
        eng::Object* t = a ? a->object().find("Panel/Text") : nullptr;
        // The placeholder matches no expected text, so a missing alert fails the comparison with a
        // readable message.
        return t ? t->getComponent<eng::ui::Text>()->text() : "<no alert>";
    }
    // Destroys the alert instead of pressing its OK, so none of its actions run. Does no harm when
    // there is no alert; the two frames pass either way.
    void closeAlert() {
        if (Alert* a = Alert::instance.get()) eng::Object::destroy(&a->object());
        h.step(2);
    }
};

}  // namespace

TEST_F(ReplaySlotShop, TheOffersShowTheirSlotsAndPrices) {
    AddReplaySlotsView* v = open();
    ASSERT_NE(v, nullptr);
    auto text = [&](const std::string& p) { return v->object().find(p)->getComponent<eng::ui::Text>()->text(); };
    // No replay is stored and a new career has room for 5.
    EXPECT_EQ(text("Panel/top"), LM::getText("replays") + "(0/5)");
    // The first three prices are in coins and the last is in gems. A slot gets cheaper in the
    // larger coin offers: 1000, 950, then 900 coins each.
    const char* prices[] = {"5000", "9500", "18000", "90"};
    const int slots[] = {5, 10, 20, 100};
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Panel/r" + std::to_string(i);
        EXPECT_EQ(text(row + "/Text"), LM::getText("replaySlot_", slots[i]));
        EXPECT_EQ(text(row + "/Button/Image/Text"), prices[i]);
    }
}

TEST_F(ReplaySlotShop, PurchasesStopAt250AndNeedTheirCoinsOrGems) {
    struct Case {
        const char* what;
        int maxReplays, coins, gems;
        // A pointer to the buying method, so each row names the purchase it makes.
        void (AddReplaySlotsView::*buy)();
        int maxAfter, coinsAfter, gemsAfter;
        const char* alertKey;  // empty: bought
        bool gemFirst;
    };
    // The rows sit on the edges: 150 + 100 = 250 is still allowed, while 155 + 100 = 255 is
    // refused although 500 gems would pay the 90. A balance one short of the price buys nothing,
    // and an exact one leaves 0. A refused purchase changes neither the limit nor the funds.
    const Case cases[] = {
        {"+100 from 150 reaches 250", 150, 0, 90, &AddReplaySlotsView::add100, 250, 0, 0, "", false},
        {"+100 from 155 passes 250", 155, 0, 500, &AddReplaySlotsView::add100, 155, 0, 500, "replayReachMax", false},
        {"+5 with 4999 coins", 5, 4999, 0, &AddReplaySlotsView::add5, 5, 4999, 0, "noCoinAlert", false},
        {"+10 with 9499 coins", 5, 9499, 0, &AddReplaySlotsView::add10, 5, 9499, 0, "noCoinAlert", false},
        {"+20 with 18000 coins", 5, 18000, 0, &AddReplaySlotsView::add20, 25, 0, 0, "", false},
        {"+100 with 89 gems", 5, 0, 89, &AddReplaySlotsView::add100, 5, 0, 89, "noGemAlert", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        career->maxReplays = c.maxReplays;
        career->coin = c.coins;
        career->gems = c.gems;
        AddReplaySlotsView* v = open();
        // Watches the shop without keeping it alive, to tell later whether it closed itself.
        eng::Weak<AddReplaySlotsView> w(v);
        (v->*c.buy)();
        h.step();  // an alert takes its place on its first frame
        EXPECT_EQ(career->maxReplays, c.maxAfter);
        EXPECT_EQ(career->coin, c.coinsAfter);
        EXPECT_EQ(career->gems, c.gemsAfter);
        const std::string key = c.alertKey;
        if (key.empty()) {
            EXPECT_FALSE(Alert::instance);
        } else if (key == "replayReachMax") {
            EXPECT_EQ(alertText(), LM::getText("replayReachMax", 250));
        } else {
            // Its OK leads to the shop's coin and gem tab and closes the slot shop.
            EXPECT_EQ(alertText(), LM::getText(key));
            // Empty until the hook is called, which sets a call for coins (false) apart from no
            // call at all.
            std::optional<bool> asked;
            // Stands in for the real way to the shop, so this test checks just the request and
            // opens no other screen.
            ReplayExits::openCoinShop = [&](bool gemFirst) { asked = gemFirst; };
            Alert::instance->onOk();
            h.step(2);
            EXPECT_EQ(asked, std::optional<bool>(c.gemFirst));
            EXPECT_FALSE(w);
        }
        closeAlert();
        // After a purchase or a refusal at the limit the shop is still open, and it must go before
        // the next row opens its own.
        if (w) eng::Object::destroy(&w->object());
        h.step();
    }
}

TEST_F(ReplaySlotShop, TooFewFundsLeadToTheShopsCoinAndGemTabUnderTheTopBar) {
    // The game's own way to the shop, as registered with the screens.
    ASSERT_TRUE(ReplayExits::openCoinShop);
    for (bool gems : {false, true}) {
        SCOPED_TRACE(gems ? "gems" : "coins");
        career->coin = 0;
        career->gems = 0;
        AddReplaySlotsView* v = open();
        eng::Weak<AddReplaySlotsView> w(v);
        // With nothing in the purse both fail: +100 asks for gems, +5 for coins.
        gems ? v->add100() : v->add5();
        h.step();
        ASSERT_TRUE(Alert::instance);
        Alert::instance->onOk();
        h.step(3);
        EXPECT_FALSE(w) << "the slot shop closed";
        ItemView* shop = ItemView::instance.get();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->tab, ItemView::COINS_TAB);
        // The currency that was lacking decides which one the shop puts first.
        EXPECT_EQ(shop->gemFirst, gems);
        EXPECT_TRUE(shop->isBackToReplayView) << "closing the shop goes back to the replay library";
        TopMainView* bar = TopMainView::instance.get();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->object().activeInHierarchy());
        // Removes the shop, so that the second round cannot find the first one's instance.
        eng::Object::destroy(&shop->object());
        closeAlert();
        h.runFor(1.5f);  // the shop's slide-out window passes
    }
}

TEST_F(ReplaySlotShop, FiveThousandCoinsBuyFiveSlotsAndTheCareerIsSavedWithTheNewLimit) {
    career->coin = 5000;
    AddReplaySlotsView* v = open();
    v->add5();
    EXPECT_EQ(career->coin, 0);
    EXPECT_EQ(career->maxReplays, 10);
    EXPECT_EQ(eng::Object::findObjectOfType<AddReplaySlotsView>()
                  ->object()
                  .find("Panel/top")
                  ->getComponent<eng::ui::Text>()
                  ->text(),
              LM::getText("replays") + "(0/10)");
    // The save starts on a later frame and writes on a thread of its own: frames with a real pause
    // each, until the slot holds it.
    std::shared_ptr<LeagueStatusVO> saved;
    ASSERT_TRUE(nettest::runUntilReal(
        h,
        [&] {
            // Reading waits until the saver is idle. The limit of 10 then tells the new save from
            // an absent or older one, so neither can end the wait early.
            if (BackgroundSaver::busy()) return false;
            saved = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
            return saved && saved->maxReplays == 10;
        },
        10));
    EXPECT_EQ(saved->coin, 0);
}

TEST_F(ReplaySlotShop, OverTheReplayScreenTheBackKeyClosesTheShopAlone) {
    career->maxReplays = 0;  // full: the save button opens the shop
    playRecord(synthetic(400), false, GameMode::LEAGUE);
    // Weak pointers show which of the two screens each key press has destroyed.
    eng::Weak<ReplayUI> screen(eng::Object::findObjectOfType<ReplayUI>());
    ASSERT_TRUE(screen);
    h.runFor(0.5f);
    ASSERT_TRUE(screen->saveBtn->object().activeInHierarchy());
    d.tapUI(&screen->saveBtn->object());
    eng::Weak<AddReplaySlotsView> shop(eng::Object::findObjectOfType<AddReplaySlotsView>());
    ASSERT_TRUE(shop);
    h.runFor(1.0f);  // it zooms in

    // One press must reach the topmost view alone. If it also reached the replay screen, that
    // would close as well and the scene would change.
    h.key(eng::Key::Escape);
    h.runFor(1.0f);
    EXPECT_FALSE(shop);
    ASSERT_TRUE(screen) << "the replay screen under the shop stays";
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");

    h.key(eng::Key::Escape);
    // Closing takes some frames, so the test waits for the screen to go instead of checking at
    // once.
    EXPECT_TRUE(h.runUntil([&] { return !screen; }, 3)) << "the next press closes the replay screen";
}
