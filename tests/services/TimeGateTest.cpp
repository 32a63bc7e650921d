// The time gates against a stored time taken on a wrong clock: the shared
// rule (a start more than a day ahead counts as taken now) and every gate
// that reads it, the daily award and the training run on the network clock,
// energy recovery, the unlimited-energy item and item limits on the device
// clock: no lock of years, no award before a day has passed since now.
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include "ServicesTestKit.h"
#include "core/GameConfig.h"
#include "core/TimeGate.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"
#include "core/ui/behaviours/Badges.h"
#include "modes/ui/CoinKickView.h"
#include "progression/EnergyControler.h"
#include "progression/ui/DailyAwardView.h"
#include "services/GMTTimer.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

constexpr double DAY = 86400;
constexpr double YEAR_9999 = 253402300799.0;  // Fri, 31 Dec 9999 23:59:59 UTC
constexpr int TIMED_SHOES = 15;               // the super-power kick: three days

TEST(TimeGate, AStoredTimeMoreThanADayAheadCountsAsTakenNow) {
    const double now = 1.75e9;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double stored;
        double start;  ///< the time the gate counts from
    } cases[] = {
        {"never taken", 0, 0},
        {"an hour ago", now - 3600, now - 3600},
        {"now", now, now},
        {"an hour ahead (a time zone) stands", now + 3600, now + 3600},
        {"exactly a day ahead stands", now + DAY, now + DAY},
        {"a day and a second ahead", now + DAY + 1, now},
        {"in the year 9999", YEAR_9999, now},
        {"no number", std::nan(""), now},
        {"infinitely ahead", inf, now},
        {"infinitely behind", -inf, now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TimeGate::start(c.stored, now), c.start);
        EXPECT_EQ(TimeGate::elapsed(c.stored, now), now - c.start);
        double stored = c.stored;
        const bool moved = TimeGate::settle(stored, now);
        EXPECT_EQ(moved, c.start != c.stored || std::isnan(c.stored));
        EXPECT_EQ(stored, c.start);
        EXPECT_FALSE(TimeGate::settle(stored, now)) << "settled once for all";
    }
}

/** A career in memory, the device clocks and the network clock on a known time. */
struct TimeGates : ::testing::Test {
    static constexpr double NET_NOW = 1736157600.0;  // Mon, 06 Jan 2025 10:00:00 UTC
    void SetUp() override {
        clocks.utc = NET_NOW;
        record = std::make_shared<LeagueStatusVO>();
        record->season = 2;
        CookieForLeague::setCurrentLeagueData(record);
        ASSERT_TRUE(GMTTimer::setNetworkTime(NET_NOW));
    }
    void TearDown() override {
        GMTTimer::resetNetworkTime();
        CookieForLeague::clearCurrentLeagueData();
    }
    double localNow() const { return GMTTimer::nowLocalSeconds(); }
    /** One check of the energy meter now, as its clock makes it: the starts settled (true: one restarted,
     *  the meter saves), then the recovery. */
    bool check() {
        const bool settled = EnergyControler::settleClocks(*record, localNow());
        EnergyControler::tick(*record, localNow());
        return settled;
    }
    /** Moves both the device clock and the real-time clock (so the network clock) on. */
    void pass(double seconds) {
        clocks.utc += seconds;
        clocks.realtime += seconds;
    }

    eng::test::Harness h;
    svctest::ManualClocks clocks;
    std::shared_ptr<LeagueStatusVO> record;
};

TEST_F(TimeGates, EveryGateRestartsFromNowAndOpensADayLater) {
    struct Gate {
        const char* name;
        double LeagueStatusVO::*stamp;
        bool network;  ///< on the network clock, else on the device clock
        std::function<void(LeagueStatusVO&)> prepare;
        std::function<double()> left;  ///< seconds until the gate opens
        std::function<bool()> open;
    };
    const Gate gates[] = {
        {"daily award", &LeagueStatusVO::lastGotDailyAwardTime, true, nullptr,
         [] { return DailyAwardView::leftSeconds(); },
         [] { return ShowWhenHaveActivity::dailyAwardReady() && DailyAwardView::leftSeconds() <= 0; }},
        {"training run", &LeagueStatusVO::lastTrainTime, true, nullptr,
         [] { return CoinKickView::leftSeconds(CookieForLeague::currentLeagueData()->lastTrainTime); },
         [] { return ShowWhenHaveActivity::trainingReady() && CoinKickView::isReady(); }},
        {"energy recovery", &LeagueStatusVO::energyBeginTime, false, [](LeagueStatusVO& r) { r.energy = 3; },
         [] { return static_cast<double>(EnergyControler::getLeftTime(*CookieForLeague::currentLeagueData())); },
         [] { return CookieForLeague::currentLeagueData()->energy == 4; }},
        {"unlimited energy", &LeagueStatusVO::noLimitEnergyStartTime, false,
         [](LeagueStatusVO& r) {
             r.energy = 6;
             r.haveNoLimitEnergyItem = true;
         },
         nullptr, [] { return !CookieForLeague::currentLeagueData()->haveNoLimitEnergyItem; }},
    };
    for (const Gate& g : gates) {
        for (double ahead : {DAY + 1, YEAR_9999 - NET_NOW}) {
            SCOPED_TRACE(std::string(g.name) + ", ahead " + std::to_string(ahead));
            *record = LeagueStatusVO{};
            record->season = 2;
            if (g.prepare) g.prepare(*record);
            const double now = g.network ? GMTTimer::nowServerSeconds() : localNow();
            (*record).*g.stamp = now + ahead;
            if (g.left) {
                EXPECT_EQ(g.left(), g.network ? DAY : 1800.0) << "a period from now, not years";
            }
            const int saves = CookieForLeague::saveRequests;
            eng::Log::Capture log;
            EXPECT_TRUE(check()) << "a restart: the meter saves the career";
            EXPECT_EQ((*record).*g.stamp, now) << "the record keeps the restart";
            EXPECT_EQ(CookieForLeague::saveRequests, saves) << "the rule itself saves nothing";
            EXPECT_TRUE(log.contains("restarts now"));
            EXPECT_FALSE(g.open()) << "no award at once";
            const double period = g.network || !g.left ? DAY : 1800;
            pass(period - 1);
            check();
            EXPECT_FALSE(g.open()) << "not a second early";
            pass(1);
            check();
            EXPECT_TRUE(g.open()) << "open a period after the restart";
        }
    }
}

TEST_F(TimeGates, AStartWithinADayAndTheNetworkOnesWithoutANetworkTimeAreLeftAlone) {
    record->lastGotDailyAwardTime = NET_NOW + DAY;
    record->energyBeginTime = localNow() + DAY;
    const int saves = CookieForLeague::saveRequests;
    EXPECT_FALSE(check());
    EXPECT_EQ(record->lastGotDailyAwardTime, NET_NOW + DAY);
    EXPECT_EQ(record->energyBeginTime, localNow() + DAY);
    EXPECT_EQ(CookieForLeague::saveRequests, saves);

    // Without a network time only the device clock's starts are settled.
    GMTTimer::resetNetworkTime();
    record->lastTrainTime = YEAR_9999;
    record->energyBeginTime = YEAR_9999;
    check();
    EXPECT_EQ(record->lastTrainTime, YEAR_9999) << "no valid network time to restart it from";
    EXPECT_EQ(record->energyBeginTime, localNow());
    EXPECT_FALSE(ShowWhenHaveActivity::trainingReady());
}

TEST_F(TimeGates, ABoughtItemsTimeLimitNeverGrowsPastItsLength) {
    BoughtItemVO b;
    b.itemID = TIMED_SHOES;
    b.startTime = YEAR_9999;
    record->boughtItems.push_back(b);
    const BoughtItemVO& held = record->boughtItems[0];
    ASSERT_TRUE(held.item(World::loaded().items()) && held.item(World::loaded().items())->totalSeconds == 3 * DAY);
    EXPECT_EQ(held.leftTime(World::loaded(), GMTTimer::nowLocalSeconds()), 3 * DAY)
        << "its whole length from now, not ages";
    check();
    EXPECT_EQ(held.startTime, localNow());
    pass(3 * DAY);
    EXPECT_TRUE(held.expired(World::loaded(), GMTTimer::nowLocalSeconds()));
}

}  // namespace
