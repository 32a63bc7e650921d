// The quick simulation against injected random lists: the lead cap, the cup bonus, the no-draw goal
// and the round-robin reading of the list.

#include "engine/core/Log.h"

#include "TestWorld.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/QuickSimulateMatchUtil.h"

#include <gtest/gtest.h>

namespace {

// Replaces the random list of the quick simulation with known values, so that each result can be
// worked out by hand. The fixture loads three clubs, two of ability 50 and one of 70, and a test
// fills the shared list before asking for a result. Draws are taken from that list in order
// through one shared index, so the list has to be refilled or the index rewound before each result
// that should start at the first entry. The list, index and flag are static and outlive a test,
// which is why they are cleared after each one.
std::string quickTeam(int id, float ability) {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>T", id, "</name><ability>", ability,
                    "</ability><abilityOrder>1</abilityOrder><kit>3</kit><leagueIndex>1_1</leagueIndex>",
                    "<needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>A|B|C</playersAttack>",
                    "<playersMiddle>D|E</playersMiddle></Team>");
}

/** The three sides live in a world of the test's own; the shipped teams stay loaded for the rest. */
struct QuickSim : ::testing::Test {
    TestWorld own;
    void SetUp() override {
        own.teams =
            TeamsConfigProxy::fromText("<Teams>" + quickTeam(1, 50) + quickTeam(2, 50) + quickTeam(3, 70) + "</Teams>");
    }
    World world() const { return own.world(); }
    void TearDown() override {
        QuickSimulateMatchUtil::randomList.clear();
        QuickSimulateMatchUtil::randomIndex = 0;
        QuickSimulateMatchUtil::randomInited = false;
    }
    static void fill(float v) {
        QuickSimulateMatchUtil::randomList.assign(QuickSimulateMatchUtil::RANDOM_COUNT, v);
        QuickSimulateMatchUtil::randomIndex = 0;
        QuickSimulateMatchUtil::randomInited = true;
    }
};

}  // namespace

TEST_F(QuickSim, EveryDrawAtZeroShowsTheLeadCapAndTheCupBonus) {
    struct Case {
        int team1, team2;
        bool isCup;
        int goals1, goals2;
    };
    const Case cases[] = {
        {1, 2, false, 2, 0},  // equal sides: a lead of two is the most
        {3, 1, false, 3, 0},  // 70 beats 50 by more than 1.2 times: the 1..7 draw (1) stops the fourth
        {3, 1, true, 4, 0},   // cup: a gap of 20 gives one more and takes none from a side without goals
    };
    for (const Case& c : cases) {
        fill(0.0f);
        MatchResult r = QuickSimulateMatchUtil::getResult(world(), c.team1, c.team2, true, c.isCup);
        SCOPED_TRACE(testing::Message() << c.team1 << " v " << c.team2 << (c.isCup ? " cup" : ""));
        EXPECT_EQ(r.team1, c.team1);
        EXPECT_EQ(r.team2, c.team2);
        EXPECT_EQ(r.team1Goals, c.goals1);
        EXPECT_EQ(r.team2Goals, c.goals2);
        EXPECT_TRUE(r.team1GoalPlayers.empty()) << "a draw below 30 credits no scorer";
    }
}

TEST_F(QuickSim, EveryDrawAtOneGivesTheNoDrawGoalToTheAwaySideOfEqualStrength) {
    fill(1.0f);
    MatchResult r = QuickSimulateMatchUtil::getResult(world(), 1, 2, false, false);
    EXPECT_EQ(r.team1Goals, 0);
    EXPECT_EQ(r.team2Goals, 1);
    EXPECT_EQ(r.team2GoalPlayers, std::vector<int>{0});
    EXPECT_TRUE(r.team2AssitsPlayers.empty());
    fill(1.0f);
    MatchResult draw = QuickSimulateMatchUtil::getResult(world(), 1, 2, true, false);
    EXPECT_EQ(draw.team1Goals + draw.team2Goals, 0);
}

TEST_F(QuickSim, ScorersAndAssistersComeFromTheDrawnValues) {
    // Attack (0 <= share), goal (0), scorer draw 0.9 -> entry 1, assist draw 0.7 -> entry 1.
    fill(0.0f);
    QuickSimulateMatchUtil::randomList[2] = 0.9f;
    QuickSimulateMatchUtil::randomList[3] = 0.7f;
    MatchResult r = QuickSimulateMatchUtil::getResult(world(), 1, 2, true, false);
    ASSERT_FALSE(r.team1GoalPlayers.empty());
    EXPECT_EQ(r.team1GoalPlayers[0], 1);
    EXPECT_EQ(r.team1AssitsPlayers, std::vector<int>{1});
}

TEST_F(QuickSim, TheListIsReadRoundRobin) {
    QuickSimulateMatchUtil::randomList.clear();
    // The values rise from 0 to 299/300, so the number returned shows which entry was read.
    for (int k = 0; k < QuickSimulateMatchUtil::RANDOM_COUNT; ++k)
        QuickSimulateMatchUtil::randomList.push_back(static_cast<float>(k) / 300.0f);
    QuickSimulateMatchUtil::randomInited = true;
    QuickSimulateMatchUtil::randomIndex = 0;
    int last = -1;
    for (int k = 0; k < QuickSimulateMatchUtil::RANDOM_COUNT; ++k)
        last = QuickSimulateMatchUtil::getRandomValue(0, 100);
    EXPECT_EQ(last, 99);                                           // 299/300 of 100, truncated
    EXPECT_EQ(QuickSimulateMatchUtil::getRandomValue(0, 100), 0);  // the 301st reads the first again
}

TEST_F(QuickSim, ADrawBeforeTheListIsFilledLogsAndGivesTheLowerBound) {
    eng::Log::Capture log;
    // Nothing was filled in this test, so the flag is still unset and the lower bound 3 comes
    // back.
    EXPECT_EQ(QuickSimulateMatchUtil::getRandomValue(3, 10), 3);
    EXPECT_TRUE(log.contains("Random not inited"));
}
