// The skill-point screen and its rule, the read-only skill screen, the activity hub and the daily
// award, the energy pop-up and the top status bar.

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

#include "ShopFixture.h"
#include "career/ui/LeagueMainView.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/MatchResult.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "modes/ui/EventView.h"
#include "progression/ui/ActivityView.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/Energybar.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShowBuyExpViewCommand.h"
#include "progression/ui/TopMainView.h"
#include "services/GMTTimer.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/ShowBuyCoinViewCommand.h"
#include "simulation/MatchSimulator.h"
#include "simulation/StatisticsUtil.h"

using namespace shoptest;

namespace {

// ---------------------------------------------------------------- skills

class Skills : public Shop {
protected:
    // Sets the experience at which the level begins, so the screen has level - 1 points less those
    // already spent. Two frames pass before the test reads the screen.
    AssignSkillView* open(int level) {
        career->exp = ExpUtil::getExp(level);
        AssignSkillView* v = AssignSkillView::create();
        h.step(2);
        return v;
    }
    // Row i belongs to skill i, in an order that starts with power, spin, drop and volly; the
    // visible rows are the pair on offer.
    std::vector<int> offered(AssignSkillView* v) {
        std::vector<int> out;
        eng::Object* rows = v->object().find("Panel/ItemBuffUI");
        for (int i = 0; i < 5; ++i)
            if (rows->child(i)->activeSelf()) out.push_back(i);
        return out;
    }
};

TEST_F(Skills, PointsCountOnePerLevelAboveTheFirst) {
    // A point is worth 5 skill, and the total is divided in whole numbers: level 3 has earned two
    // points, 7 / 5 counts as one spent, so one is left; at level 10 a total of 44 counts as eight
    // spent out of nine.
    struct Case {
        int level, total, points;
    };
    for (Case c : {Case{1, 0, 0}, {2, 0, 1}, {2, 5, 0}, {3, 7, 1}, {10, 45, 0}, {10, 44, 1}}) {
        career->exp = ExpUtil::getExp(c.level);
        career->skill = {};
        career->skill.power = c.total;
        EXPECT_EQ(StatisticsUtil::enableSkills(*CookieForLeague::currentLeagueData()), c.points)
            << c.level << " " << c.total;
    }
}

TEST_F(Skills, TheOfferedPairsAndTheFullSkillsFallback) {
    ASSERT_EQ(career->lastAddSKillDex, -1);
    // 39 points at level 40, so the screen does not run out and close during the test.
    AssignSkillView* v = open(40);
    EXPECT_EQ(offered(v), (std::vector<int>{1, 2})) << "spin and drop first";
    v->addSkill(1);
    EXPECT_EQ(career->skill.spin, 5);
    EXPECT_EQ(offered(v), (std::vector<int>{1, 2})) << "still spin and drop";
    v->addSkill(2);
    EXPECT_EQ(offered(v), (std::vector<int>{2, 3})) << "then drop and volly";
    // A full skill in the pair gives its place to the first skill below 100, in index order.
    career->skill.drop = 100;
    // The skill was changed behind the screen's back, so the screen has to be told. The pair 2 and
    // 3 becomes 0 and 3: the full drop gives way to power, the first index below 100.
    v->refreshView();
    EXPECT_EQ(offered(v), (std::vector<int>{0, 3}));
    v->addSkill(2);
    EXPECT_EQ(career->skill.drop, 100) << "a full skill takes no point";
    EXPECT_EQ(career->lastAddSKillDex, 2);
    EXPECT_EQ(saved()->skill.spin, 5);
}

TEST_F(Skills, AllFullWithPointsLeftShowsOnceAndCloses) {
    // Five full skills account for 100 points and level 120 has earned 119, so 19 are left that no
    // skill can take.
    career->skill = {100, 100, 100, 100, 100};
    career->exp = ExpUtil::getExp(120);
    ASSERT_GT(StatisticsUtil::enableSkills(*CookieForLeague::currentLeagueData()), 0);
    EXPECT_TRUE(AssignSkillView::shouldShow());
    AssignSkillView* v = open(120);
    EXPECT_EQ(offered(v), (std::vector<int>{0, 1})) << "power and spin";
    EXPECT_TRUE(v->locked());
    // Opening the screen notes the level, and this is what makes shouldShow answer no a second
    // time.
    EXPECT_EQ(career->lastLevelShowed, 120);
    EXPECT_FALSE(AssignSkillView::shouldShow()) << "once per level";
    // The locked screen closes itself after about three seconds: it is still there after 2.9 and
    // gets a little longer to go.
    h.runFor(2.9f);
    EXPECT_NE(AssignSkillView::instance.get(), nullptr);
    h.runFor(0.3f);
    EXPECT_TRUE(h.runUntil([] { return !AssignSkillView::instance; }, 2));
}

TEST_F(Skills, TheLastPointClosesToTheCareerOrTheEventList) {
    GMTTimer::setNetworkTime(localNow);  // the event list needs the network clock
    for (bool events : {true, false}) {
        // Clears the point spent in the round before; level 2 has just the one, so the single
        // addSkill below is always the last.
        career->skill = {};
        AssignSkillView* v = open(2);
        v->backToEventView = events;
        v->addSkill(1);
        EXPECT_TRUE(v->locked());
        // The move waits: no event list has opened after 0.9 s, and after 2.2 s the new screen or
        // scene is in place.
        h.runFor(0.9f);
        EXPECT_EQ(eng::Object::findObjectOfType<EventView>(), nullptr);
        h.runFor(1.3f);
        if (events) {
            EXPECT_NE(eng::Object::findObjectOfType<EventView>(), nullptr);
            // A list left open would fail the next round's check that none is there.
            for (auto* e : eng::Object::findObjectsOfType<EventView>()) eng::Object::destroy(&e->object());
        } else {
            EXPECT_EQ(eng::Engine::get().scenes().activeSceneName(), "LeagueScene");
        }
        h.step(2);
        EXPECT_EQ(AssignSkillView::instance.get(), nullptr);
    }
}

// ---------------------------------------------------------------- the daily award

class DailyAward : public Shop {
protected:
    double netNow = 1736157600.0;  // Mon 06 Jan 2025 10:00 UTC
    void SetUp() override {
        Shop::SetUp();
        // The network clock runs on the real-time clock: held still, the award's stamp is exactly
        // netNow however long a loaded machine takes over the frames (Shop::TearDown restores it).
        eng::Clock::setRealtimeClock([] { return 0.0; });
        GMTTimer::setNetworkTime(netNow);
    }
    DailyAwardView* award(bool fromAD = false) {
        DailyAwardView* v = DailyAwardView::create(fromAD);
        h.step(2);
        return v;
    }
};

TEST_F(DailyAward, TheTableOfAwards) {
    // The coins repeat after seven awards: 0 and 7 both give 80, 1 and 8 both give 75. Gems and
    // rounds turn on odd and even instead: the even numbers here give 1 gem and 2 rounds, the odd
    // ones 2 gems and 1 round.
    struct Case {
        int n, coins, gems, rounds;
    };
    for (Case c : {Case{0, 80, 1, 2}, {1, 75, 2, 1}, {2, 60, 1, 2}, {6, 75, 1, 2}, {7, 80, 2, 1}, {8, 75, 1, 2}}) {
        career->getDailyAwardNum = c.n;
        DailyAwardView* v = award();
        EXPECT_EQ(v->award.coins, c.coins) << c.n;
        EXPECT_EQ(v->award.gems, c.gems) << c.n;
        EXPECT_EQ(v->award.rounds, c.rounds) << c.n;
        eng::Object::destroy(&v->object());
        h.step();
    }
}

TEST_F(DailyAward, TheRevealGrantsOnceAndSaves) {
    career->lastGotDailyAwardTime = netNow - 86400;  // due exactly now
    DailyAwardView* v = award();
    h.runFor(4.0f);
    EXPECT_FALSE(v->granted()) << "granted once the rows have shown";
    h.runFor(1.0f);
    ASSERT_TRUE(v->granted());
    // The career starts on 1000 coins and 50 gems; award 0 adds 80 and 1.
    EXPECT_EQ(career->coin, 1080);
    EXPECT_EQ(career->gems, 51);
    EXPECT_EQ(career->getDailyAwardNum, 1);
    EXPECT_EQ(career->lastGotDailyAwardTime, netNow);
    BoughtItemVO* shoe = career->findBoughtItem(v->award.itemID);
    ASSERT_NE(shoe, nullptr);
    EXPECT_EQ(shoe->leftRounds(World::loaded()), 2);
    EXPECT_TRUE(ItemView::isEquipped(v->award.itemID)) << "a new shoe is worn";
    EXPECT_NE(v->award.itemID, 15);
    EXPECT_NE(v->award.itemID, 17);
    auto s = saved();
    EXPECT_EQ(s->coin, 1080);
    EXPECT_EQ(s->getDailyAwardNum, 1);
    // A second screen before the next day grants nothing.
    DailyAwardView* again = award();
    // The first grant stamped the time of the held clock, so the next award is a day away; six
    // seconds outlast the reveal.
    h.runFor(6.0f);
    EXPECT_FALSE(again->granted());
    EXPECT_EQ(career->coin, 1080);
}

TEST_F(DailyAward, ShoesFifteenAndSeventeenBecomeSixAndAnOwnedShoeKeepsItsState) {
    // Only 15 and 17 are enabled, so the draw has to land on one of them. 6 is disabled and can
    // come only from the replacement, whichever of the two was drawn.
    ShoesConfProxy::loadFromText(
        "<Items><item><id>6</id><coin>1</coin><gems>0</gems><rounds>10</rounds><totalSeconds>0</"
        "totalSeconds><enabled>0</enabled><canAim>1</canAim></item>"
        "<item><id>15</id><coin>0</coin><gems>30</gems><rounds>0</rounds><totalSeconds>9</totalSeconds><enabled>1</"
        "enabled><superPower>1</superPower></item>"
        "<item><id>17</id><coin>0</coin><gems>25</gems><rounds>10</rounds><totalSeconds>0</totalSeconds><enabled>1</"
        "enabled><freeRewind>1</freeRewind></item>"
        "</Items>");
    career->addItem(6, GMTTimer::nowLocalSeconds());  // owned, not worn, 3 rounds left
    career->findBoughtItem(6)->usedRounds = 7;
    DailyAwardView* v = award();
    EXPECT_EQ(v->award.itemID, 6);
    v->giveMeAwardNow();
    // 3 rounds left and 2 from the award: an owned shoe gains rounds instead of starting again.
    EXPECT_EQ(career->findBoughtItem(6)->leftRounds(World::loaded()), 5);
    EXPECT_FALSE(ItemView::isEquipped(6)) << "an owned shoe keeps its state";
    ShoesConfProxy::reset();
}

TEST_F(DailyAward, WithNoEnabledShoeTheAwardIsCoinsAndGemsOnly) {
    // Item 1 is in the item catalogue but disabled: nothing the shop lists, so nothing to give.
    ShoesConfProxy::loadFromText(
        "<Items><item><id>1</id><coin>1</coin><gems>0</gems><rounds>10</rounds><totalSeconds>0</"
        "totalSeconds><enabled>0</enabled></item></Items>");
    career->lastGotDailyAwardTime = netNow - 86400;
    const size_t itemsBefore = career->boughtItems.size();
    DailyAwardView* v = award();
    EXPECT_EQ(v->award.itemID, DailyAwardView::NO_SHOE);
    // The third row is the shoe's; it stays hidden, and the reveal still goes on to the grant
    // without it.
    eng::Object* shoeRow = v->object().find("Panel/list")->child(2);
    EXPECT_FALSE(shoeRow->activeSelf()) << "no shoe row";
    h.runFor(5.0f);
    ASSERT_TRUE(v->granted());
    EXPECT_EQ(career->coin, 1080);
    EXPECT_EQ(career->gems, 51);
    EXPECT_EQ(career->boughtItems.size(), itemsBefore) << "no shoe granted";
    EXPECT_EQ(career->findBoughtItem(1), nullptr);
    // The award counts as taken even without a shoe, so the number moves on.
    EXPECT_EQ(saved()->getDailyAwardNum, 1);
    ShoesConfProxy::reset();
}

TEST_F(DailyAward, TheHubGatesOnTheNetworkClock) {
    // Level 9 is one short of the 10 that the event entry asks for.
    career->exp = ExpUtil::getExp(9);
    // One second short of a day: the award is refused with a toast, and its row counts down the 1
    // s.
    career->lastGotDailyAwardTime = netNow - 86399;
    ActivityView* hub = ActivityView::create();
    ASSERT_NE(hub, nullptr);
    h.step(2);
    hub->onClickRender(0);
    h.step();
    EXPECT_TRUE(hinted("getAfterCDDown"));
    hub->onClickRender(2);
    h.step();
    EXPECT_TRUE(hinted("eventLevelNeed", {"10"}));
    EXPECT_EQ(text(*hub->object().find("Panel/list")->child(0), "Panel/time/timeTxt"), TimeUtil::GetTimeString(1));
    GMTTimer::setNetworkTime(netNow + 1);
    // Gives the row time to turn its countdown into the ready text after the clock has moved.
    h.runFor(1.1f);
    EXPECT_EQ(text(*hub->object().find("Panel/list")->child(0), "Panel/time/timeTxt"), LM::getText("canGetAward"));
    hub->onClickRender(0);
    h.runFor(1.0f);
    EXPECT_NE(DailyAwardView::instance.get(), nullptr);
    EXPECT_EQ(ActivityView::instance.get(), nullptr);
}

TEST_F(DailyAward, WithoutTheNetworkClockThePromptLeadsBackToTheHub) {
    GMTTimer::resetNetworkTime();
    ASSERT_FALSE(GMTTimer::isReady());
    // create returns null here and the prompt opens in the hub's place, so callers must be ready
    // for null.
    EXPECT_EQ(ActivityView::create(), nullptr);
    h.step(2);
    ConnectInternetView* prompt = eng::Object::findObjectOfType<ConnectInternetView>();
    ASSERT_NE(prompt, nullptr);
    // Closing the prompt while the network clock is still unset leads to the career's main view;
    // the activity screen stays closed.
    prompt->hide();
    h.runFor(1.5f);
    EXPECT_NE(LeagueMainView::instance.get(), nullptr);
    EXPECT_EQ(ActivityView::instance.get(), nullptr);
}

// ---------------------------------------------------------------- the energy pop-up

class EnergyPopup : public Shop {
protected:
    AddEnergyView* open(int energy) {
        career->energy = energy;
        AddEnergyView* v = AddEnergyView::create();
        h.step(2);
        return v;
    }
};

TEST_F(EnergyPopup, PricesAndRows) {
    // Prices follow the league: a point costs 150, 100 or 50 coins in leagues _1, _2 and _3, and
    // the fill 3, 2 or 1 gems per missing point, so energy 4 in _2 costs 2 * 2 = 4. With one point
    // missing the fill is not offered, and fillGems goes unread.
    struct Case {
        const char* league;
        int energy, onePoint, fillGems;
        bool fill;
    };
    for (Case c : {Case{"10000_2", 4, 100, 4, true},
                   {"10000_1", 0, 150, 18, true},
                   {"10000_3", 3, 50, 3, true},
                   {"10000_2", 5, 100, 0, false}}) {
        career->myLeagueIndex = c.league;
        AddEnergyView* v = open(c.energy);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(text(v->object(), "Panel/content/add1/Button/Text"), std::to_string(c.onePoint)) << c.league;
        EXPECT_EQ(shown(v->object(), "Panel/content/addfull"), c.fill) << c.energy;
        if (c.fill) {
            EXPECT_EQ(text(v->object(), "Panel/content/addfull/Button/Text"), std::to_string(c.fillGems));
        }
        eng::Object::destroy(&v->object());
        h.step();
    }
}

TEST_F(EnergyPopup, RefillsSpendOnceAndCloseAtFull) {
    AddEnergyView* v = open(5);
    v->onAdd1();
    // The first tap has filled the meter, so the second buys nothing and one price of 100 coins is
    // paid.
    v->onAdd1();  // a second tap in the same frame
    EXPECT_EQ(career->energy, 6);
    EXPECT_EQ(career->coin, 900);
    v->onAddFull();
    EXPECT_EQ(career->gems, 50) << "a refill that adds nothing spends nothing";
    h.runFor(1.0f);
    EXPECT_EQ(AddEnergyView::instance.get(), nullptr) << "closed at full energy";
    EXPECT_EQ(saved()->coin, 900);
    // The fill for gems.
    v = open(2);
    v->onAddFull();
    EXPECT_EQ(career->energy, 6);
    // Four missing points at 2 gems each: 50 - 8 = 42.
    EXPECT_EQ(career->gems, 42);
    h.runFor(1.0f);
    // Natural recovery to full closes it too.
    v = open(5);
    career->energy = 6;
    // Setting the field tells nobody; the pop-up learns of the full meter through this signal.
    LeagueSession::instance().onEnergyChange();
    h.runFor(1.0f);
    EXPECT_EQ(AddEnergyView::instance.get(), nullptr);
}

TEST_F(EnergyPopup, TheFreeFillInTheFirstSeasonOnce) {
    // The free fill needs the first season and an empty meter together; each of the other rows
    // breaks one condition.
    struct Case {
        int season, energy;
        bool free;
    };
    for (Case c : {Case{1, 0, true}, {1, 1, false}, {2, 0, false}}) {
        career->season = c.season;
        AddEnergyView* v = open(c.energy);
        EXPECT_EQ(shown(v->object(), "Panel/content/free"), c.free) << c.season << " " << c.energy;
        eng::Object::destroy(&v->object());
        h.step();
    }
    career->season = 1;
    AddEnergyView* v = open(0);
    v->onAddFree();
    EXPECT_EQ(career->energy, 6);
    EXPECT_TRUE(career->gotFreeEnergy);
    h.runFor(1.0f);
    // Season 1 and energy 0 again, so gotFreeEnergy alone takes the offer away.
    v = open(0);
    EXPECT_FALSE(shown(v->object(), "Panel/content/free"));
}

// ---------------------------------------------------------------- the top bar

class TopBar : public Shop {
protected:
    TopMainView* bar = nullptr;
    void SetUp() override {
        Shop::SetUp();
        career->coin = 500;
        career->gems = 20;
        career->energy = 3;
        bar = TopMainView::create();
        h.step(2);
    }
    void TearDown() override {
        // The bar may be gone already; if not, it must go before the career it shows is torn down.
        if (TopMainView* b = TopMainView::instance.get()) eng::Object::destroy(&b->object());
        Shop::TearDown();
    }
    std::string coins() { return bar->coinTxt->text(); }
    std::string gems() { return bar->gemTxt->text(); }
};

TEST_F(TopBar, CountersShowAtOnceFirstThenRoll) {
    EXPECT_EQ(coins(), "500") << "the first display does not roll";
    EXPECT_EQ(gems(), "20");
    career->coin = 800;
    LeagueSession::instance().onCoinChange();
    // Six frames fall inside the roll, so the number is strictly between the old and the new one.
    h.step(6);
    const int mid = std::stoi(coins());
    EXPECT_GT(mid, 500);
    EXPECT_LT(mid, 800) << "it rolls";
    h.runFor(0.7f);
    EXPECT_EQ(coins(), "800");
    // Written without a notification: shown within 30 frames.
    career->gems = 35;
    h.step(31);
    h.runFor(0.7f);
    EXPECT_EQ(gems(), "35");
}

TEST_F(TopBar, InAMatchTheSpentGemsShowAtOnce) {
    eng::Object* simObj = eng::Object::create("sim", nullptr);
    MatchSimulator* sim = simObj->addComponent<MatchSimulator>();
    sim->result = std::make_shared<MatchResult>();
    // The career still holds 20 gems; the bar takes off those used in the running match, 20 - 5 =
    // 15, with no roll.
    sim->result->usedGems = 5;
    bar->setUpdateFlag();
    h.step(2);
    EXPECT_EQ(gems(), "15");
    eng::Object::destroy(simObj);
    h.step();
}

TEST_F(TopBar, TheEnergyButton) {
    bar->onAddEnergy();
    h.step(2);
    ASSERT_NE(AddEnergyView::instance.get(), nullptr);
    AddEnergyView::instance->onClose();
    // Lets the closed pop-up go, or the null check after the next tap would meet the old one.
    h.runFor(1.0f);
    career->energy = 6;
    bar->onAddEnergy();
    h.step();
    EXPECT_TRUE(hinted("energyIsFull"));
    EXPECT_EQ(AddEnergyView::instance.get(), nullptr);
    // With the unlimited item only the time shows.
    career->energy = 2;
    career->haveNoLimitEnergyItem = true;
    career->noLimitEnergyStartTime = localNow;
    LeagueSession::instance().onItemAdd();
    h.step();
    EXPECT_TRUE(shown(bar->object(), "Panel/energyBtn/noEnergyLimit"));
    bar->onAddEnergy();
    h.step(2);
    EXPECT_EQ(AddEnergyView::instance.get(), nullptr);
    EXPECT_TRUE(shown(bar->object(), "energyTimePanel"));
}

TEST_F(TopBar, BlockingScreensRefuseWithAToast) {
    GMTTimer::setNetworkTime(localNow);
    DailyAwardView* blocker = DailyAwardView::create(false);
    h.step(2);
    bar->onAddEnergy();
    ShowBuyCoinViewCommand::excute(false, false);
    ShowBuyExpViewCommand::excute();
    h.step();
    EXPECT_TRUE(hinted("addEnergyDisable"));
    EXPECT_TRUE(hinted("addCoinsDisable"));
    EXPECT_TRUE(hinted("addExpDisable"));
    EXPECT_EQ(ItemView::instance.get(), nullptr);
    EXPECT_EQ(AddEnergyView::instance.get(), nullptr);
    // The blocker has to go, so that the refusal below comes from the sliding alone.
    eng::Object::destroy(&blocker->object());
    h.step();
    // While screens slide nothing happens, without a toast.
    LeagueSession::instance().slidingUI();
    ShowBuyExpViewCommand::excute();
    h.step();
    EXPECT_EQ(ItemView::instance.get(), nullptr);
    // The block set by slidingUI lapses by itself within 1.1 s.
    h.runFor(1.1f);
    ShowBuyExpViewCommand::excute();
    h.step(2);
    ASSERT_NE(ItemView::instance.get(), nullptr);
    EXPECT_EQ(ItemView::instance->tab, ItemView::BOOSTS_TAB);
}

}  // namespace
