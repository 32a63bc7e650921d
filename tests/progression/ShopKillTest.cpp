// The game killed (SIGKILL) while the player shops: a child buys shoes, exchanges gems for coins,
// refills energy and takes daily awards as fast as it can, and is killed at a random moment. The
// slot read afterwards holds each spend together with its goods or neither, no balance below 0,
// and one award per 24-hour gate.

#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"

#include "ChildProcess.h"
#include "app/Game.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesConfProxy.h"
#include "core/ui/CoreScenes.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/CoinGemItemRender.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/ItemRender.h"
#include "services/CoinsItemProxy.h"
#include "services/GMTTimer.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
// The test saves the career under this key and the shopper opens it by the same one.
const std::string kKey = "NEW_LEAGUE_DATA1";
constexpr int START_COINS = 100000, START_GEMS = 5000;
constexpr double GATE0 = 1600000000.0;  ///< the network time of the first award
// Tied to the "10000_2" league index the test gives the career; the closing coin sum multiplies it
// by the points bought.
constexpr int ENERGY_PRICE = 100;       ///< a point in a difficulty-2 league

/** The coin pack the child exchanges. */
CoinItemVOPtr coinPack() {
    // Child and test must use the same pack, because the test turns used gems back into a pack
    // count by dividing by this one price. The list must not be empty.
    return CoinsItemProxy::instance().itemList().front();
}

// Has no time limit of its own; in the shopper the kill ends the wait if a save does not.
void settle(eng::test::Harness& h) {
    h.step();
    while (BackgroundSaver::busy()) {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// The std::any holds exactly the type D, so callers convert to the base pointer first, as in
// ItemVOPtr(s); a cast to any other type would not match.
template <class R, class D>
R* row(eng::test::Harness& h, const std::string& tmpl, D data) {
    eng::Object* o = eng::Templates::instantiate(tmpl);
    R* r = o->getComponent<R>();
    r->setData(std::any(data));
    h.step(2);
    return r;
}

// Runs in the child process on its own copy of the data directory; arg seeds the choice of
// actions. A normal return, 4 for no career or 0 after the last turn, fails the test's check for a
// killed process.
child::Role shopper("shopper", [](const std::string& dir, const std::string& arg) {
    eng::test::Harness h;
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    game::registerGame();
    eng::SceneManager::registerScene("ShopKillScene", [] { core::addPersistentServices(); });
    h.loadScene("ShopKillScene");
    CookieForLeague::setCurrentLeauge(kKey);
    auto c = CookieForLeague::currentLeagueData();
    if (!c) return 4;
    // Lets the first second after the scene load pass, during which the shop commands hold back.
    h.runFor(1.1f);
    std::mt19937 rng(static_cast<unsigned>(std::stoul(arg)));
    // The test starts its random delay at this line, so the start-up time does not eat into the
    // shopping time.
    child::say("ready");
    int awards = c->getDailyAwardNum;
    for (int n = 1; n < 100000; ++n) {
        switch (rng() % 4) {
            case 0: {  // a shoe not bought yet, for coins
                // Takes the first shoe not yet started. Renewing an owned one would charge twice
                // for a single entry, and the test's sum counts each entry's price once. When none
                // is left the turn does nothing.
                for (const ShoesVOPtr& s : ShoesConfProxy::instance().itemList()) {
                    const BoughtItemVO* b = c->findBoughtItem(s->id);
                    if (s->coins > 0 && (!b || b->startTime == 0)) {
                        row<ItemRender>(h, ItemRender::TEMPLATE, ItemVOPtr(s))->onClickBuy();
                        break;
                    }
                }
                break;
            }
            case 1:
                row<CoinGemItemRender>(h, CoinGemItemRender::TEMPLATE, MoneyItemVOPtr(coinPack()))->onClickBuy();
                break;
            case 2:
                // Energy starts at 0 and rises by one paid point a time, so the saved energy is
                // also the number of refills.
                if (c->energy < 6) {
                    AddEnergyView* v = AddEnergyView::create();
                    h.step(2);
                    if (v) v->onAdd1();
                }
                break;
            default: {  // the next gate opens; two screens try to take it
                // Award 0 comes at GATE0, award 2 at GATE0 + 172800, so each visit here finds a
                // new gate open.
                GMTTimer::setNetworkTime(GATE0 + 86400.0 * awards);
                // The second screen asks at the same network time and must get nothing. If it were
                // paid too, the count would reach 2 with the last award still at GATE0, below the
                // GATE0 + 86400 the test demands.
                for (int k = 0; k < 2; ++k) {
                    DailyAwardView* v = DailyAwardView::create(false);
                    h.step(2);
                    v->giveMeAwardNow();
                    eng::Object::destroy(&v->object());
                }
                ++awards;
                break;
            }
        }
        // The turn's save ends before "done" is printed, so a reported turn has been written out.
        settle(h);
        // Views and rows left over from this turn are removed so that they do not pile up over the
        // turns.
        for (auto* v : eng::Object::findObjectsOfType<AddEnergyView>()) eng::Object::destroy(&v->object());
        for (auto* r : eng::Object::findObjectsOfType<ARender>()) eng::Object::destroy(&r->object());
        h.step();
        child::say("done " + std::to_string(n));
    }
    return 0;
});

TEST(ShopKill, EverySpendIsSavedWithItsGoodsOrNotAtAll) {
    eng::test::Harness h;
    const fs::path root = fs::path(h.dataDir()) / "shopkills";
    const std::string base = (root / "base").string();
    // The base career is written to disk once, since the runs start from file copies of this
    // directory.
    eng::Paths::setDataDir(base);
    eng::Prefs::reload();
    LeagueStatusVO start;
    start.myLeagueIndex = "10000_2";
    start.coin = START_COINS;
    start.gems = START_GEMS;
    start.energy = 0;
    ASSERT_TRUE(CookieForLeague::createLeagueData(start, kKey));
    ASSERT_TRUE(eng::Prefs::save());

    const int kills = child::killRuns(8);
    const uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> at(0.05, 1.2);
    // Award coins by day, repeating after seven: three awards give 80 + 75 + 60 = 215 coins and 1
    // + 2 + 1 = 4 gems.
    static const int coinsArr[7] = {80, 75, 60, 70, 65, 60, 75};
    int ops = 0;
    for (int i = 0; i < kills; ++i) {
        const std::string dir = (root / std::to_string(i)).string();
        fs::copy(base, dir, fs::copy_options::recursive);
        {
            child::Process p("shopper", dir, std::to_string(rng() % 100000));
            ASSERT_TRUE(p.started());
            ASSERT_EQ(p.readLine(), "ready");
            std::this_thread::sleep_for(std::chrono::duration<double>(at(rng)));
            p.kill();
            // 137 proves that the child was still shopping when the signal came and had not ended
            // by itself.
            EXPECT_EQ(p.wait(), 128 + SIGKILL);
            for (const std::string& l : p.rest())
                if (l.rfind("done ", 0) == 0) ops = std::max(ops, std::stoi(l.substr(5)));
        }
        // The reload drops the preferences held in memory, so the slot is read from what the
        // killed child left on disk.
        eng::Paths::setDataDir(dir);
        eng::Prefs::reload();
        auto s = CookieForLeague::getLeagueData(kKey);
        ASSERT_TRUE(s) << "kill " << i << " left no career (seed " << seed << ")";
        EXPECT_GE(s->coin, 0);
        EXPECT_GE(s->gems, 0);
        // Rebuild the balances from the goods the slot holds.
        int shoeCoins = 0;
        for (const BoughtItemVO& b : s->boughtItems)
            if (b.startTime > 0)
                if (ShoesVOPtr shoe = ShoesConfProxy::instance().getItemVOByID(b.itemID)) shoeCoins += shoe->coins;
        // Whole packs come from the gems used, not from the balance under test; the remainder
        // check keeps the division from hiding a partial spend.
        const int packs = s->usedGems / coinPack()->costGems;
        EXPECT_EQ(s->usedGems % coinPack()->costGems, 0) << "gems go only to whole coin packs";
        const int refills = s->energy;
        const int n = s->getDailyAwardNum;
        int awardCoins = 0, awardGems = 0;
        for (int k = 0; k < n; ++k) {
            awardCoins += coinsArr[k % 7];
            awardGems += k % 2 == 0 ? 1 : 2;
        }
        // Each term comes from goods in the same slot. With 3 refills, 2 awards and nothing else,
        // 100000 - 300 + 155 = 99855. A price saved without its goods leaves the balance lower
        // than this sum, goods without their price leave it higher.
        EXPECT_EQ(s->coin, START_COINS - shoeCoins + packs * coinPack()->num - refills * ENERGY_PRICE + awardCoins)
            << "kill " << i << " (seed " << seed << ")";
        EXPECT_EQ(s->gems, START_GEMS - packs * coinPack()->costGems + awardGems) << "kill " << i;
        EXPECT_EQ(s->gotGems, awardGems) << "kill " << i;
        if (n > 0) {
            // One award per gate: the last one was taken at the gate of the n-th award.
            EXPECT_GE(s->lastGotDailyAwardTime, GATE0 + 86400.0 * (n - 1)) << "kill " << i;
            // The upper bound catches a skipped gate: awards at gates 0 and 2 alone give n = 2 and
            // a time of GATE0 + 172800, which is not below the limit.
            EXPECT_LT(s->lastGotDailyAwardTime, GATE0 + 86400.0 * n) << "kill " << i;
        }
    }
    // The figure is the highest turn number reported by a single run, not a total over the runs.
    std::printf("[kills] the shopper killed %d times; up to %d purchases, exchanges, refills and awards a run\n", kills,
                ops);
    eng::Paths::setDataDir(h.dataDir());
    eng::Prefs::reload();
}

}  // namespace
