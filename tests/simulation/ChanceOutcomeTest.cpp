// How the live match's chances end: the opponent chance rule with its form, waste, caps, penalty and
// boost terms, and the outcome step's booking of the user's chances, scorers and assists.

#include "LiveMatchFixture.h"
#include "core/data/World.h"
#include "kickscene/DifficultyUtil.h"
#include "services/GMTTimer.h"

using namespace livematch;

namespace {

// Only the points are filled in and the rest of the record stays at its defaults, so a list of
// these describes a run of form and nothing else.
RoundRecords played(int points) {
    RoundRecords r;
    r.points = points;
    return r;
}

// A one-item list whose id 9 has to match the 9 handed to addItem and addUsingItem in the boost
// test; its defenceBoost of 1 is the effect under test.
const std::string DEFENCE_SHOES =
    "<Items><item><id>9</id><coin>1</coin><gems>0</gems><rounds>9</rounds><totalSeconds>0</totalSeconds>"
    "<enabled>1</enabled><defenceBoost>1</defenceBoost></item></Items>";

}  // namespace

// Pins the exact value of noGoalChance, which is the probability that the opponent's chance does
// not go in, so a lower number favours the opponent. Equal sides give 60 / (60 + 60) = 0.5, and
// four wasted chances halve that to 0.25. In the cup the opponent weighs 60 x 1.2 = 72, which
// gives 60 / 132, about 0.455.
TEST_F(LiveMatch, OpponentChanceRuleOutsideTheLeague) {
    struct Case {
        const char* name;
        bool cup;
        KickType kind;
        int wasted;
        float expected;
    };
    // Equal sides 60 v 60 with six user chances (a = 3 in the waste factor).
    const Case cases[] = {
        {"equal sides, nothing wasted: e = 0.5", false, KickType::NORMAL, 0, 0.5f},
        {"three wasted: x 0.7", false, KickType::NORMAL, 3, 0.35f},
        {"four wasted: x 0.5", false, KickType::NORMAL, 4, 0.25f},
        {"five wasted: x 0", false, KickType::NORMAL, 5, 0.0f},
        {"a penalty starts from 0.2", false, KickType::PENALTY, 0, 0.2f},
        {"a cup opponent counts 1.2 times", true, KickType::NORMAL, 0, 60.0f / 132.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh match: the old one is destroyed, the pointer cleared so nothing
        // reaches it again, and a frame run before the next start.
        if (match) eng::Object::destroy(match);
        match = nullptr;
        h.step();
        start(c.cup ? cup(1, 2) : event(1, 2, 1, false), 1);
        // The expected factors hold only for six user chances, so a fixture that dealt another
        // number would make the table meaningless; the case stops here instead.
        ASSERT_EQ(sim->eventManager()->totalPlayerTriggerNum, 6);
        MatchEventPtr later = chance(30, true, false, KickType::NORMAL);
        scripted({later});
        // Written straight into the result after start, so the waste is in place without playing
        // any user chance. The judged chance is not in the script either; it goes directly to the
        // rule.
        sim->result->playerMiss = c.wasted;
        MatchEventPtr e = chance(3, true, false, c.kind);
        // Used only in the failure message; the expectation itself comes from the table, not from
        // the helper the rule may share.
        const float r =
            DifficultyUtil::getGoalRatioByPlayerMiss(World::loaded(), career.get(), c.wasted, 6, sim->evo());
        EXPECT_NEAR(sim->noGoalChance(*e), c.expected, 1e-5f) << "waste factor " << r;
    }
}

// In the league, season, round, form and score decide whether the opponent may score at all, so
// the table holds a yes or no instead of a probability.
TEST_F(LiveMatch, OpponentChanceRuleInTheLeague) {
    struct Case {
        const char* name;
        int season, round;
        std::vector<int> form;  ///< points of the user's last league matches, oldest first
        int myGoals, oppGoals, wasted;
        bool canScore;
    };
    // Neighbouring rows differ in what decides them. Form {3, 0} is no winning run while {3, 3}
    // is, and that alone flips the second and third rows. In the last row three wasted against one
    // goal and a winning run would both favour the opponent, so the refusal comes from the cap in
    // round 2.
    const Case cases[] = {
        {"round 1 of the first career season: the cap is 0", 1, 1, {}, 0, 0, 3, false},
        {"nothing wasted and no winning run", 2, 20, {3, 0}, 0, 0, 0, false},
        {"nothing wasted but on a winning run", 2, 20, {3, 3}, 0, 0, 0, true},
        {"more wasted than the opponent's goals", 2, 20, {1, 0}, 0, 0, 2, true},
        {"the opponent leads and the user wasted at most one", 2, 20, {3, 3}, 0, 1, 1, false},
        {"the goal cap of the season's start", 2, 2, {3, 3}, 0, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        career->season = c.season;
        career->round = c.round;
        // The career outlives the cases, so the previous form must be cleared before this one is
        // added, oldest match first.
        career->records.clear();
        for (int p : c.form) career->records.push_back(played(p));
        if (match) eng::Object::destroy(match);
        match = nullptr;
        h.step();
        start(league(1, 2), 1);
        scripted({chance(30, true, false, KickType::NORMAL), chance(35, true, true, KickType::NORMAL)});
        sim->result->team1Goals = c.myGoals;
        sim->result->team2Goals = c.oppGoals;
        sim->result->playerMiss = c.wasted;
        MatchEventPtr e = chance(3, true, false, KickType::NORMAL);
        // A value of 1 means the chance cannot score; anything below leaves it open.
        EXPECT_EQ(sim->noGoalChance(*e) < 1, c.canScore) << "m = " << sim->noGoalChance(*e);
        if (!c.canScore) {
            // A refusal has to hold on every draw, hence the hundred tries. An allowed chance may
            // still miss, so it is judged by its probability alone.
            for (int i = 0; i < 100; ++i) ASSERT_FALSE(sim->calIsGoal(*e));
        }
    }
    // User chances and the markers never score by the rule.
    MatchEventPtr mine = chance(3, true, true, KickType::NORMAL);
    EXPECT_FALSE(sim->calIsGoal(*mine));
    EXPECT_FALSE(sim->calIsGoal(*marker(45, true, false)));
}

TEST_F(LiveMatch, TheDefenceBoostStopsOneChanceAndExtraTimeAlwaysScores) {
    ShoesConfProxy::loadFromText(DEFENCE_SHOES);
    career->addItem(9, GMTTimer::nowLocalSeconds());
    career->addUsingItem(World::loaded(), 9, GMTTimer::nowLocalSeconds());
    start(event(3, 4, 3, true), 3);
    scripted({chance(30, true, false, KickType::NORMAL), chance(35, true, true, KickType::NORMAL)});
    h.step();  // the simulator's first frame makes the match's flags
    ASSERT_NE(MatchSession::instance, nullptr);
    sim->result->team2Goals = 2;
    sim->result->playerMiss = 3;
    MatchEventPtr e = chance(3, true, false, KickType::NORMAL);
    // This call uses up the boost and sets defenceBoostWorked, so it must come before the loop
    // that expects goals.
    EXPECT_FALSE(sim->calIsGoal(*e)) << "two down: the boost stops the next chance";
    EXPECT_TRUE(MatchSession::instance->defenceBoostWorked);
    int goals = 0;
    // Each true adds one. The draw stays random, so up to five misses in fifty are tolerated.
    for (int i = 0; i < 50; ++i) goals += sim->calIsGoal(*e);
    EXPECT_GE(goals, 45) << "only once per match";

    // Clearing the flag makes the boost available again, so the loop below shows that extra time
    // scores even against an unused boost.
    MatchSession::instance->defenceBoostWorked = false;
    MatchEventPtr et = chance(10, false, false, KickType::NORMAL);
    et->isExtraTime = true;
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(sim->calIsGoal(*et)) << "every extra-time chance scores";
}

TEST_F(LiveMatch, TheOutcomeStepBooksTheUsersChances) {
    // One outcome per scripted chance, in minute order: a failed pass, a won dribble, a missed
    // shot and a scored free kick. A default result counts as a failure.
    std::vector<PlayerControlResultVO> outcomes = {PlayerControlResultVO{}, won(false, false), PlayerControlResultVO{},
                                                   won(true, false)};
    size_t next = 0;
    // Captures by reference, so each chance played advances the shared index; asking twice for one
    // chance would shift every later outcome.
    outcome = [&](const MatchEventVO&) { return outcomes[next++]; };
    start(league(1, 2), 1);
    sim->timeScale = 0.1f;
    MatchEventPtr pass = chance(5, true, true, KickType::PASS);
    MatchEventPtr dribble = chance(9, true, true, KickType::DRIBBLE);
    MatchEventPtr shot = chance(14, true, true, KickType::NORMAL);
    MatchEventPtr freeKick = chance(20, true, true, KickType::FREEKICK);
    scripted({pass, dribble, shot, freeKick});
    ASSERT_TRUE(playToEnd(MatchSimulator::MSG_FIRST_HALF_END));
    const MatchResult& r = *sim->result;
    EXPECT_EQ(r.passFail, 1);
    EXPECT_EQ(r.dribbleSucess, 1);
    // Only the missed shot counts here; the failed pass went to passFail instead.
    EXPECT_EQ(r.playerMiss, 1);
    EXPECT_EQ(r.playerGoals, 1);
    // The same goal is booked twice, as a user goal and as a free-kick goal.
    EXPECT_EQ(r.freeKickGoal, 1);
    EXPECT_EQ(r.freeKickMiss, 0);
    EXPECT_EQ(r.team1Goals, 1) << "a won dribble is no goal";
    EXPECT_TRUE(r.team1AssitsPlayers.empty()) << "no computer assist on a free kick";
    EXPECT_EQ(log->count(MatchSimulator::MSG_PASS_RESULT), 1);
    EXPECT_EQ(log->count(MatchSimulator::MSG_DRIBBLE_RESULT), 1);
    EXPECT_EQ(log->count(MatchSimulator::MSG_SHOOT_RESULT), 2);
    EXPECT_EQ(log->count(MatchSimulator::MSG_GOAL), 1);
    EXPECT_EQ(sim->replays.size(), 2u) << "shots are recorded, passes and dribbles are not";
    EXPECT_EQ(sim->playerShootTimes(), 2);
    EXPECT_EQ(sim->playerControlTimes(), 4);
}

// The second flag of won gives the goal to a team mate, so the user's shot is booked as his assist
// and not as his goal.
TEST_F(LiveMatch, ATeamMatesGoalFromTheUsersPass) {
    outcome = [](const MatchEventVO&) { return won(false, true); };
    start(league(1, 2), 1);
    sim->timeScale = 0.1f;
    MatchEventPtr shot = chance(5, true, true, KickType::NORMAL);
    scripted({shot});
    ASSERT_TRUE(playUntil([&] { return log->count(MatchSimulator::MSG_SHOOT_RESULT) == 1; }));
    const MatchResult& r = *sim->result;
    EXPECT_EQ(r.teamateGoals, 1);
    EXPECT_EQ(r.playerAssist, 1);
    EXPECT_EQ(r.playerGoals, 0);
    EXPECT_EQ(r.team1Goals, 1);
    EXPECT_TRUE(r.team1AssitsPlayers.empty()) << "the user made the assist";
    ASSERT_EQ(r.team1GoalPlayers.size(), 1u);
    EXPECT_TRUE(r.team1GoalPlayers[0] >= 0 && r.team1GoalPlayers[0] < 3);
    // The event and the result must name the same scorer.
    EXPECT_EQ(shot->shootPlayerDex, r.team1GoalPlayers[0]);
}

// A key goal needs the second half, a minute past 45 and a side not already ahead. At 46 minutes
// 1-1 and 0-1 count but 2-1 does not, and minute 44 fails in either half.
TEST_F(LiveMatch, KeyGoalsComeFromTheSecondHalfsAddedTimeWhenNotAhead) {
    struct Case {
        int minute;
        bool firstHalf;
        int myGoals, oppGoals, keyGoals;
    };
    const Case cases[] = {
        {46, false, 1, 1, 1}, {46, false, 2, 1, 0}, {46, false, 0, 1, 1}, {44, true, 1, 1, 0}, {44, false, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minute << (c.firstHalf ? " first half " : " second half ") << c.myGoals
                                        << "-" << c.oppGoals);
        if (match) eng::Object::destroy(match);
        match = nullptr;
        h.step();
        outcome = [](const MatchEventVO&) { return won(true, false); };
        start(league(1, 2), 1);
        sim->timeScale = 0.1f;
        scripted({chance(c.minute, c.firstHalf, true, KickType::NORMAL)}, 48);
        // The score is set before play, since the rule looks at the standing before the goal: 0-1
        // counts although the goal only levels it.
        sim->result->team1Goals = c.myGoals;
        sim->result->team2Goals = c.oppGoals;
        ASSERT_TRUE(playBothHalves());
        EXPECT_EQ(sim->result->playerGoals, 1);
        EXPECT_EQ(sim->result->keyGoal, c.keyGoals);
    }
}
