// Career totals and the market value over the slot's history and the running season.

#include "engine/testing/Harness.h"

#include "career/CareerStatistics.h"
#include "career/HistoryParser.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"

#include <gtest/gtest.h>

namespace {

/** A season of 30 matches in a 30-round league with 20 goals and 10 assists. */
HistroyVO season(int teamOrder, int scorerOrder) {
    // A scorer order of -1 stands for a player with no row in the scorers' table, as goalOrder
    // does for a cup.
    HistroyVO h;
    h.leagueIndex = "10000_3";
    h.diffculty = 1;
    h.teamOrder = teamOrder;
    h.scorerOrder = scorerOrder;
    h.roundRecords.resize(30);
    // Goals and assists both fill from the first match, so matches 0 to 9 hold one of each, 10 to
    // 19 a goal only and 20 to 29 neither. Dropping the last match therefore loses no goal or
    // assist.
    for (int i = 0; i < 20; ++i) h.roundRecords[static_cast<size_t>(i)].playerGoals = 1;
    for (int i = 0; i < 10; ++i) h.roundRecords[static_cast<size_t>(i)].assist = 1;
    return h;
}

// Puts a fresh career record in place as the current league data before each test. The tests
// change it through `record` after that, since the cookie is handed the same shared pointer.
struct CareerStats : ::testing::Test {
    void SetUp() override {
        record = std::make_shared<LeagueStatusVO>();
        record->myLeagueIndex = "10000_3";
        CookieForLeague::setCurrentLeagueData(record);
    }
    // The current league data is static state that outlives the fixture, so it is cleared here to
    // keep one test's career out of the next.
    void TearDown() override { CookieForLeague::clearCurrentLeagueData(); }
    // Declared before the record, so the engine is up before SetUp runs and goes down only after
    // the fixture's hold on the record is released.
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> record;
};

}  // namespace

TEST(MarketValue, TheCurveOverThePoints) {
    EXPECT_EQ(CareerStatistics::marketValueOfPoints(0), 157080);
    EXPECT_NEAR(CareerStatistics::marketValueOfPoints(50000), 92.8e6, 0.1e6);
    // The curve has a ceiling: sixteen times these points, on the next line, give the same
    // 300000000.
    EXPECT_EQ(CareerStatistics::marketValueOfPoints(250000), 300000000);
    EXPECT_EQ(CareerStatistics::marketValueOfPoints(4000000), 300000000);
    // Points below zero are worth the same as zero points.
    EXPECT_EQ(CareerStatistics::marketValueOfPoints(-50), 157080);
    // One point must move the value here, or the season test below could not tell a total of 3660
    // from 3659.
    EXPECT_LT(CareerStatistics::marketValueOfPoints(3659), CareerStatistics::marketValueOfPoints(3660));
}

TEST_F(CareerStats, AFirstSeasonInItsFirstRoundIsWorthTheLeast) {
    const TotalLeagueRecordInfo info = CareerStatistics::getTotalRecordInfo(World::loaded(), *record);
    EXPECT_EQ(info.matchs, 0);
    EXPECT_EQ(info.bestLeagueLevel(), 1);
    EXPECT_EQ(info.leagueLevels.size(), 1u) << "the running season counts";
    EXPECT_EQ(CareerStatistics::getMarketValue(World::loaded(), *record), 157080);
}

TEST_F(CareerStats, TheExampleSeasonWithAWonNationalCupIsWorth3660Points) {
    HistroyVO h = season(1, 1);
    CupHistoryVO cup;
    cup.cupID = 4;  // the world cup: a national cup
    cup.order = 1;
    cup.goalOrder = 1;
    cup.playerGoals = 5;
    cup.playedRounds = 7;
    h.cupRecords.push_back(cup);
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0, {h});
    // 20 x 10 + 10 x 3 + 30 + the title's 400 + the cup won 2000 + its best scorer 1000.
    EXPECT_EQ(CareerStatistics::getMarketValue(World::loaded(), *record), CareerStatistics::marketValueOfPoints(3660));

    const TotalLeagueRecordInfo info = CareerStatistics::getTotalRecordInfo(World::loaded(), *record);
    // The totals add the cup to the league: 20 + 5 goals here, and 30 + 7 matches below. The five
    // cup goals are in no term of the 3660 points above, where only the 20 league goals count ten
    // each.
    EXPECT_EQ(info.goals, 25);
    EXPECT_EQ(info.assists, 10);
    EXPECT_EQ(info.matchs, 37);
    EXPECT_EQ(info.champions(), 2) << "the league (weight 1) and the cup (weight 3)";
    EXPECT_EQ(info.topScorers(), 2);
    EXPECT_EQ(info.bestLeagueLevel(), 1);
    EXPECT_EQ(info.teamOrders, (std::vector<int>{1, 1}));

    // A cup in which he never scored (no row) still earns the third-place scorer points, as the rule
    // stands; a 16-team national cup left in the last sixteen earns nothing for the place.
    HistroyVO plain = season(8, -1);
    CupHistoryVO noRow;
    noRow.cupID = 5;
    noRow.order = 16;
    noRow.goalOrder = -1;
    plain.cupRecords.push_back(noRow);
    // This list takes the place of the winning season in slot 0, so none of the 3660 points carry
    // over. The 260 is again 200 + 30 + 30 for goals, assists and matches, and the sum is 540.
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0, {plain});
    EXPECT_EQ(CareerStatistics::getMarketValue(World::loaded(), *record),
              CareerStatistics::marketValueOfPoints(260 + 80 + 200));
}

TEST_F(CareerStats, TheRunningSeasonsEntryAndItsHonours) {
    record->myTeam = 39;
    record->season = 3;
    record->careerID = "c-1";
    record->records.resize(29);
    HistroyVO now = MakeHistroyVOUtil::make(World::loaded(), *record);
    EXPECT_EQ(now.season, 3);
    EXPECT_EQ(now.year, 2019);
    EXPECT_EQ(now.careerID, "c-1");
    EXPECT_EQ(now.roundRecords.size(), 29u);
    EXPECT_EQ(now.scorerOrder, -1);
    struct Case {
        int matches, teamOrder, scorerOrder;
        bool done, champion, topScorer;
    };
    // The league has 30 rounds. With 29 matches the season is still running, so first places give
    // no honours yet; with all 30 played, second places give none either.
    const Case cases[] = {
        {30, 1, 1, true, true, true}, {29, 1, 1, false, false, false}, {30, 2, 2, true, false, false}};
    for (const Case& c : cases) {
        HistroyVO h = season(c.teamOrder, c.scorerOrder);
        h.roundRecords.resize(static_cast<size_t>(c.matches));
        HistoryParser p(World::loaded(), h);
        EXPECT_EQ(p.isLeagueDone(), c.done);
        EXPECT_EQ(p.isChampion(), c.champion);
        EXPECT_EQ(p.isTopScorer(), c.topScorer);
        // Holds for the 29-match case too, because the ten assists sit in the first ten records.
        EXPECT_EQ(p.playerAssist(), 10);
    }
}
