// The endings of a live match: the goal-attempt offer of a close second half (when it opens, what
// accepting it plays) and extra time (the user's two chances, then the opponent's, a goal ending it
// at minute 30).

#include "LiveMatchFixture.h"

using namespace livematch;

// Plays a live match through the simulator and checks how it ends. The tests that play it start a
// fixture, script the minute the second half ends, run both halves and, for extra time, a third
// period, then read message counts and minutes from the log. The simulator's own clock restarts
// with each period, while logged minutes run on: second-half minutes are logged as 45 plus the
// clock and extra-time minutes as 90 plus the clock. The outcome function has to be set before the
// match starts, and extra time is started only after both halves are over.
TEST_F(LiveMatch, WhenTheGoalAttemptOfferOpens) {
    struct Case {
        const char* name;
        bool isEvent;
        bool isCup;
        int myGoals, oppGoals;
        bool offer;
    };
    const Case cases[] = {
        {"league, level 1-1", false, false, 1, 1, true},   {"league, one down", false, false, 0, 1, true},
        {"league, two down", false, false, 0, 2, false},   {"league, ahead", false, false, 2, 1, false},
        {"event match, level", true, false, 0, 0, false},  {"cup match, one down", false, true, 1, 2, true},
        {"cup match, two down", false, true, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's match is destroyed and a frame stepped before the next one starts,
        // so no score or event list carries over between cases.
        if (match) eng::Object::destroy(match);
        match = nullptr;
        h.step();
        // The user is the away side: his goals are team2's.
        start(c.isEvent ? event(2, 1, 1, false) : c.isCup ? cup(2, 1) : league(2, 1), 1);
        // The score is written straight into the result, with no minute played, so needGT is
        // judged on score and fixture alone. "One down" puts 0 in team2Goals and 1 in team1Goals.
        sim->result->team2Goals = c.myGoals;
        sim->result->team1Goals = c.oppGoals;
        EXPECT_EQ(sim->needGT(), c.offer);
    }
}

TEST_F(LiveMatch, AnAcceptedGoalAttemptPlaysOneMoreChanceAndTheHalfEndsAMinuteLater) {
    int offers = 0;
    start(league(1, 2), 1);
    sim->timeScale = 0.1f;
    // No chances are scripted, so the score is still level when the second half reaches its end at
    // 47.
    scripted({}, 47);
    answerOffer([&] {
        ++offers;
        sim->addGoalAttemptForLast();
    });
    ASSERT_TRUE(playBothHalves());
    // The accepted chance moves the end from 47 to 48. Asking again at 48 would make this 2.
    EXPECT_EQ(offers, 1) << "no second offer when the moved end comes";
    EXPECT_TRUE(sim->gtUsed());
    EXPECT_EQ(handedBack, 1);
    const Heard* kick = log->first(MatchSimulator::MSG_GO_KICK_SCENE);
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->minute, 45 + 47) << "the chance comes at the end minute";
    EXPECT_EQ(log->first(MatchSimulator::MSG_SECOND_HALF_END)->minute, 45 + 48);
    EXPECT_EQ(log->count(MatchSimulator::MSG_SECOND_HALF_END), 1);
    // The event is looked up by the clock minute of its half, 47, not by the logged 92.
    MatchEventPtr gt = sim->eventManager()->getMatchEventByTime(47, false, false);
    ASSERT_TRUE(gt && gt->isGoalAttempt);
    EXPECT_EQ(gt->myTeam, 1);
    EXPECT_FALSE(sim->needGT());
}

TEST_F(LiveMatch, ADeclinedOfferEndsTheMatchAtItsMinute) {
    start(league(1, 2), 1);
    sim->timeScale = 0.1f;
    // With the end at 50 and no answer installed, the end is not moved and is logged at 45 + 50 =
    // 95.
    scripted({}, 50);
    ASSERT_TRUE(playBothHalves());
    EXPECT_EQ(log->count(MatchSimulator::MSG_OPEN_GOAL_ATTEMPT), 1);
    EXPECT_EQ(handedBack, 0);
    EXPECT_EQ(log->first(MatchSimulator::MSG_SECOND_HALF_END)->minute, 95);
    EXPECT_FALSE(sim->needEXMatch(sim->evo())) << "a league match never goes to extra time";
}

TEST_F(LiveMatch, ExtraTimeGivesTheUserTwoChancesThenTheOpponentDecides) {
    struct Case {
        const char* name;
        int opponent;
        bool firstScores;
        int myGoals, oppGoals, etChances;
    };
    const Case cases[] = {
        {"both user chances missed: the first opponent chance scores", 2, false, 0, 1, 3},
        {"the first user chance scores: it ends at 30", 2, true, 1, 0, 1},
        {"an opponent without attacker names still scores, naming no one", 77, false, 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (match) eng::Object::destroy(match);
        match = nullptr;
        h.step();
        // Only the user's chances follow this function: in the missed cases it returns a result
        // without a goal, yet the opponent's chance still scores.
        outcome = [&c](const MatchEventVO&) { return c.firstScores ? won(true, false) : PlayerControlResultVO{}; };
        start(event(1, c.opponent, 1, true), 1);
        sim->timeScale = 0.1f;
        scripted({}, 47);
        ASSERT_TRUE(playBothHalves());
        ASSERT_TRUE(sim->needEXMatch(sim->evo())) << "level with extra time allowed";
        eng::Log::Capture cap;
        sim->startExtraMatch();
        ASSERT_TRUE(playToEnd(MatchSimulator::MSG_ET_END));
        EXPECT_EQ(log->count(MatchSimulator::MSG_ET_START), 1);
        EXPECT_EQ(sim->currentTime(), 30);
        EXPECT_EQ(log->first(MatchSimulator::MSG_ET_END)->minute, 120);
        EXPECT_EQ(sim->myTeamGoals(), c.myGoals);
        EXPECT_EQ(sim->opponentTeamGoals(), c.oppGoals);
        EXPECT_TRUE(sim->goalInET());
        EXPECT_FALSE(sim->needEXMatch(sim->evo())) << "extra time always ends decided";
        std::vector<MatchEventPtr> et;
        for (const MatchEventPtr& e : sim->eventManager()->eventList())
            if (e->isExtraTime) et.push_back(e);
        // Two misses are followed by the opponent's chance, making three events; a goal from the
        // first chance leaves just that one, because no later chance is added.
        ASSERT_EQ(static_cast<int>(et.size()), c.etChances);
        for (size_t i = 0; i < et.size(); ++i) EXPECT_EQ(et[i]->playerTrigger, i < 2) << "chance " << i;
        ASSERT_FALSE(sim->replays.empty());
        EXPECT_EQ(sim->replays[0].replay->time, 90 + et[0]->time) << "stamped with the minute the clock shows";
        // The goal still counts for the opponent, but its scorer list stays empty and a warning is
        // logged.
        if (c.opponent == 77) {
            EXPECT_TRUE(sim->result->team2GoalPlayers.empty());
            EXPECT_TRUE(cap.hasWarning("no attacker names"));
        }
    }
}
