// Experience, levels, the experience bar, and the energy meter's rules,
// recovery clock and pips.

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/GameConfig.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "progression/EnergyControler.h"
#include "progression/ui/Energybar.h"
#include "progression/ui/ExpBar.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The table checks both sides of a threshold: 99 is still level 1 and 100 already level 2, so a
// level begins at its threshold. A negative total gives 0, and 999999 still gives 150.
TEST(Experience, LevelsFollowTheCurve) {
    struct Case {
        int exp, level;
    };
    for (Case c : {Case{-1, 0},
                   {0, 1},
                   {99, 1},
                   {100, 2},
                   {211, 2},
                   {212, 3},
                   {348, 4},
                   {1668, 10},
                   {277747, 149},
                   {277748, 150},
                   {999999, 150}})
        EXPECT_EQ(ExpUtil::getLevel(c.exp), c.level) << c.exp;
    // getExp runs the other way, from a level to the total at which it begins. The last level
    // begins at the cap itself, so there is nothing to earn inside it.
    EXPECT_EQ(ExpUtil::getExp(0), 0);
    EXPECT_EQ(ExpUtil::getExp(1), 0);
    EXPECT_EQ(ExpUtil::getExp(50), 32548);
    EXPECT_EQ(ExpUtil::getExp(150), ExpUtil::MAX_EXP);
}

// Registers a fresh record as the current career for each test, so code that looks the career up
// finds one without loading a save. Tear-down unregisters it, or it would leak into the next test.
struct CareerInMemory : ::testing::Test {
    void SetUp() override {
        record = std::make_shared<LeagueStatusVO>();
        CookieForLeague::setCurrentLeagueData(record);
    }
    void TearDown() override { CookieForLeague::clearCurrentLeagueData(); }
    std::shared_ptr<LeagueStatusVO> record;
};

using ExperienceGain = CareerInMemory;

TEST_F(ExperienceGain, StopsAtTheLastLevel) {
    record->exp = 150;
    // 150 + 62 lands exactly on the start of level 3, so the whole of that level is left, 348 -
    // 212 = 136, and the progress is 0 out of 136.
    ExpUtil::addExp(*record, 62);
    EXPECT_EQ(record->exp, 212);
    EXPECT_EQ(ExpUtil::currentLevel(*record), 3);
    EXPECT_EQ(ExpUtil::getLeftExpToNextLevel(*record), 136);
    EXPECT_FLOAT_EQ(ExpUtil::getProgressToNextLevel(*record), 0.0f);
    record->exp = ExpUtil::MAX_EXP - 10;
    ExpUtil::addExp(*record, 1000000);
    EXPECT_EQ(record->exp, ExpUtil::MAX_EXP) << "a gain past the cap leaves exactly the cap";
    ExpUtil::addExp(*record, -500);
    EXPECT_EQ(record->exp, ExpUtil::MAX_EXP) << "at level 150 nothing changes, a loss neither";
}

// The bar climbs one level at a time, calling the first callback for each level it reaches and
// going on with the next level's span as the slider's maximum. The second callback comes once,
// with the level the bar stops at.
TEST_F(ExperienceGain, TheBarFillsLevelByLevel) {
    eng::test::Harness h;
    ExpBar* bar = ExpBar::build(nullptr, "bar");
    std::vector<int> ups, done;
    // 50 of level 1, plus 250: 50 to level 2, 112 to level 3, 88 inside level 3.
    bar->setValue(
        50, 250, [&](int lv) { ups.push_back(lv); }, [&](int lv) { done.push_back(lv); });
    EXPECT_EQ(bar->currentLv, 1);
    EXPECT_FLOAT_EQ(bar->slider->maxValue, 100);
    h.runFor(0.6f);
    EXPECT_EQ(ups, std::vector<int>{}) << "the first step of 50 takes half a second (and its end)";
    h.runFor(4.0f);
    EXPECT_EQ(ups, (std::vector<int>{2, 3}));
    EXPECT_EQ(done, std::vector<int>{3});
    EXPECT_EQ(bar->currentLv, 3);
    // 300 in total less the 212 at which level 3 begins leaves 88; the maximum is the level's
    // span, 348 - 212 = 136.
    EXPECT_FLOAT_EQ(bar->currentValue, 88);
    EXPECT_FLOAT_EQ(bar->slider->maxValue, 136);
    EXPECT_EQ(bar->expTxt->text(), "88/136");
    EXPECT_EQ(bar->lvTxt->text(), "3");
    // A new total animates on from what is shown; the callbacks of the first call are gone.
    bar->setNewValue(348);
    h.runFor(2.0f);
    EXPECT_EQ(bar->currentLv, 4);
    EXPECT_EQ(ups.size(), 2u);
}

TEST_F(ExperienceGain, ABarNeverSetRefusesANewValue) {
    eng::test::Harness h;
    ExpBar* bar = ExpBar::build(nullptr, "bar");
    bar->setNewValue(500);
    h.runFor(1.0f);
    EXPECT_EQ(bar->currentLv, 0);
}

// ---------------------------------------------------------------- energy

struct Energy : CareerInMemory {
    static constexpr double T0 = 1.7e9;
    void SetUp() override {
        CareerInMemory::SetUp();
        setNow(T0);
    }
    // The installed clock captures this fixture's this pointer; the system clocks must be back
    // before the object dies, or the next reading would go through a dangling pointer.
    void TearDown() override {
        eng::Clock::useSystemClocks();
        CareerInMemory::TearDown();
    }
    void setNow(double t) {
        now = t;
        eng::Clock::setDeviceClock([this] { return now; }, 0);
    }
    double now = 0;
};

TEST_F(Energy, RecoveryAndCountdowns) {
    // leftBefore is the seconds to the next point and totalBefore those to a full meter, both read
    // before the tick.
    struct Case {
        int energy;
        bool fast;
        double elapsed;
        int afterTick, leftBefore, totalBefore;
    };
    // First row: 4200 = 2 * 1800 + 600, so the next point is 1200 s away and the total adds a full
    // period for each of the other two missing points. The total works from the energy still on
    // the record, not from the points already due.
    const Case cases[] = {
        {3, false, 4200, 5, 1800 - 600, 1200 + 2 * 1800},   // two points; the 600 s run of the third are lost
        {0, false, 20000, 6, 1800 - 200, 1600 + 5 * 1800},  // full in one tick, never 11
        {5, false, 1799, 5, 1, 1},
        {2, true, 600, 2, 300, 300 + 3 * 900},
        {6, false, 5000, 6, 1800, 1800},        // full: the clock does not run
        {4, false, -50, 4, 1800, 1800 + 1800},  // the device clock stands before the begin
    };
    for (const Case& c : cases) {
        record->energy = c.energy;
        record->energyRecoverFast = c.fast;
        record->energyBeginTime = T0;
        setNow(T0 + c.elapsed);
        // The getters read the device clock while tick is handed its moment; setNow keeps the two
        // equal. They are asked first because tick changes the energy and the stamp they work
        // from.
        EXPECT_EQ(EnergyControler::getLeftTime(*record), c.leftBefore) << c.energy << " " << c.elapsed;
        EXPECT_EQ(EnergyControler::getTotalLeftTime(*record), c.totalBefore) << c.energy << " " << c.elapsed;
        EnergyControler::tick(*record, now);
        EXPECT_EQ(record->energy, c.afterTick) << c.energy << " " << c.elapsed;
        const bool recovered = c.afterTick != c.energy;
        // Recovery moves the stamp to the moment of the tick, not to the end of the last full
        // period. Without a recovered point the stamp must stay, or frequent ticks would put the
        // next point off for ever.
        EXPECT_EQ(record->energyBeginTime, recovered ? now : T0) << c.energy << " " << c.elapsed;
    }
    record->energy = 6;
    EXPECT_FLOAT_EQ(EnergyControler::getProgress(*record), 0.0f);
    record->energy = 3;
    record->energyRecoverFast = false;
    record->energyBeginTime = T0;
    setNow(T0 + 900);
    EXPECT_FLOAT_EQ(EnergyControler::getProgress(*record), 0.5f);
}

TEST_F(Energy, SpendingAPoint) {
    record->energy = 6;
    // 5 is a marker far from now, so the check can tell a restarted clock from one left alone.
    record->energyBeginTime = 5;
    EXPECT_TRUE(EnergyControler::costOneEnergy(*record));
    EXPECT_EQ(record->energy, 5);
    EXPECT_EQ(record->energyBeginTime, now) << "the first point spent from full starts the clock";
    // Below full the clock already runs; restarting it would throw away the time gathered towards
    // the next point.
    record->energy = 4;
    record->energyBeginTime = 5;
    EXPECT_TRUE(EnergyControler::costOneEnergy(*record));
    EXPECT_EQ(record->energy, 3);
    EXPECT_EQ(record->energyBeginTime, 5);
    record->energy = 0;
    EXPECT_FALSE(EnergyControler::costOneEnergy(*record));
    EXPECT_EQ(record->energy, 0);
    EnergyControler::addEnergy(*record, 9);
    EXPECT_EQ(record->energy, 6);
}

// The item lasts 86400 s and is over at exactly that moment, not one second later. The third tick
// finds the flag already cleared, so the notice is not raised again.
TEST_F(Energy, TheUnlimitedItemEndsOnceADayAfterItsPurchase) {
    eng::test::Harness h;
    int expired = 0;
    LeagueSession::instance().onItemExpire.add([&] { ++expired; });
    record->energy = 6;
    record->haveNoLimitEnergyItem = true;
    record->noLimitEnergyStartTime = T0;
    EnergyControler::tick(*record, T0 + 86399);
    EXPECT_TRUE(record->haveNoLimitEnergyItem);
    EnergyControler::tick(*record, T0 + 86400);
    EnergyControler::tick(*record, T0 + 86401);
    EXPECT_FALSE(record->haveNoLimitEnergyItem);
    EXPECT_EQ(expired, 1);
}

TEST_F(Energy, TheClockWaitsWhileTheCareerIsBeingSaved) {
    eng::test::Harness h;
    setNow(T0);  // the harness starts on the system clocks
    CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
    EnergyControler::init(record);
    record->energy = 2;
    // One period overdue, so the first check allowed to run grants a point: energy staying at 2
    // shows that the checks are waiting.
    record->energyBeginTime = T0 - 1800;
    // A career writer holds the snapshot: the saver stays up frame after frame.
    BackgroundSaver::snapshotHolds = 1;
    CookieForLeague::saveCurrentLeague();
    h.runFor(2.0f);
    EXPECT_TRUE(BackgroundSaver::busy());
    EXPECT_EQ(record->energy, 2) << "the record is not touched while it is saved";
    BackgroundSaver::snapshotHolds = 0;
    // The saver's worker writes on its own thread: give it real time between frames.
    for (int i = 0; i < 2000 && record->energy != 3; ++i) {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(record->energy, 3) << "checked again once the save is done";
    // Stop the checks first, then let the saver run out, so that neither reaches into the next
    // test.
    EnergyControler::destroy();
    h.runUntil([] { return !BackgroundSaver::busy(); }, 5);
}

TEST_F(Energy, ASlowSaveNeitherMovesTheRecoveryStampNorTheChecksAfterIt) {
    // The device clock runs with the frames; after the first recovery the player waits out a period.
    // The save asked on the first frame is written at once (no save, a quick one) or held by the test
    // for some frames, past the first check and past a check interval; the checks that fell due
    // meanwhile run as of their own moments, so every case recovers with the same stamps.
    struct Case {
        const char* name;
        bool save;
        int heldFrames;
    };
    const Case cases[] = {{"no save", false, 0},
                          {"a quick save", true, 0},
                          {"a save held past the first check", true, 3},
                          {"a save held past a check interval", true, 150}};
    std::vector<std::pair<double, double>> stamps;
    // Extra seconds on the device clock: raising it lets a whole period pass without running its
    // frames.
    double waited = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::test::Harness h;  // its engine's clocks start at 0
        waited = 0;
        // Apart from waited, the time comes from the frames alone, so a slow machine cannot shift
        // a stamp.
        eng::Clock::setDeviceClock([&waited] { return T0 + eng::Time::unscaledTimeD() + waited; }, 0);
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
        record->energy = 2;
        record->energyBeginTime = T0 + eng::Time::unscaledTimeD() - GameConfig::ENERGY_RECOVER_SECONDS;
        // The saver's worker blocks on this until the test fulfils the promise. A shared_future
        // can be copied, so the lambda that holds it can be copied too.
        std::promise<void> letGo;
        std::shared_future<void> released = letGo.get_future().share();
        if (k.heldFrames > 0) BackgroundSaver::beforeWrite = [released] { released.wait(); };
        EnergyControler::init(record);
        if (k.save) CookieForLeague::saveCurrentLeague();
        // A fixed-step run: the saver's worker is waited for before each frame, once the test lets it go.
        auto frame = [&](int i) {
            // Runs exactly once per case because i keeps counting through both loops below; a
            // second set_value would throw.
            if (i == k.heldFrames) letGo.set_value();
            // Once released, the save is waited for in real time, so the frame in which it
            // finishes does not depend on thread scheduling. Before the release the wait must be
            // skipped: the worker would be waiting for this thread, and both would hang.
            if (BackgroundSaver* s = BackgroundSaver::instance.get(); s && s->workerStarted() && i >= k.heldFrames)
                while (!s->_serialized.load(std::memory_order_acquire)) std::this_thread::yield();
            h.step();
        };
        int i = 0;
        for (; i < 240; ++i) frame(i);
        EXPECT_FALSE(BackgroundSaver::busy());
        EXPECT_EQ(record->energy, 3);
        const double first = record->energyBeginTime;
        waited = GameConfig::ENERGY_RECOVER_SECONDS;
        for (; i < 300; ++i) frame(i);
        EXPECT_EQ(record->energy, 4);
        stamps.emplace_back(first - T0, record->energyBeginTime - T0);  // seconds after T0, readable
        EnergyControler::destroy();
        h.step();
        BackgroundSaver::beforeWrite = nullptr;
    }
    // The case without a save is the yardstick. Exact equality can be asked because each case runs
    // the same frames on the same clock.
    for (size_t c = 1; c < stamps.size(); ++c) {
        EXPECT_EQ(stamps[c].first, stamps[0].first) << cases[c].name;
        EXPECT_EQ(stamps[c].second, stamps[0].second) << cases[c].name;
    }
}

TEST(Energybar, FlashesOnlyThePipsThatChange) {
    eng::test::Harness h;
    Energybar* bar = Energybar::build(nullptr, "energy");
    auto flashing = [&] {
        std::vector<int> on;
        for (int i = 0; i < Energybar::PIPS; ++i)
            if (bar->object().find("pip" + std::to_string(i) + "/flash")->activeSelf()) on.push_back(i);
        return on;
    };
    bar->setEnergy(5);
    EXPECT_EQ(flashing(), std::vector<int>{}) << "the first value sets the colours without a flash";
    EXPECT_EQ(bar->object().find("pip4")->getComponent<eng::ui::Image>()->color, bar->enableColor);
    EXPECT_EQ(bar->object().find("pip5")->getComponent<eng::ui::Image>()->color, bar->disableColor);
    // Indices 0 to energy - 1 are lit, so going from 5 to 4 changes only the pip with index 4.
    bar->setEnergy(4);
    EXPECT_EQ(flashing(), std::vector<int>{4});
    EXPECT_EQ(bar->object().find("pip4")->getComponent<eng::ui::Image>()->color, bar->disableColor);
    h.runFor(1.0f);
    EXPECT_EQ(flashing(), std::vector<int>{});
}

}  // namespace
