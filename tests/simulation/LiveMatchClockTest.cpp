// The live match's clock and show steps on stepped frames: the waits at a pace, a pace change during
// a wait, the free kick of every fourth round, the last pass or dribble while behind, a second-half
// chance at minute 1, the kick-scene round trip and the one-simulator rule.

#include "LiveMatchFixture.h"

using namespace livematch;

namespace {

// Drives the live match frame by frame through the LiveMatch fixture and checks when its messages
// arrive and what they leave in the result. A test starts a match, replaces the drawn schedule
// with scripted chances, plays until a condition or an end message, and then reads the message
// log. The start has to come first, because the scripted events are built from the running
// simulator. Times are game time seen once a frame, so the tolerances are given in frames.
// Simulator and session are single instances, so a new match needs the old one destroyed and a
// frame stepped.
double gap(const Heard& a, const Heard& b) {
    return b.time - a.time;
}

}  // namespace

TEST_F(LiveMatch, ShowStepsWaitTheirTimesAtPaceHalf) {
    // An event match of a very weak side: the first opponent chance all but surely scores, the
    // second cannot while the opponent leads and the user has wasted nothing.
    start(event(1, 3, 3, false), 3);
    MatchEventPtr goal = chance(3, true, false, KickType::NORMAL);
    MatchEventPtr miss = chance(8, true, false, KickType::NORMAL);
    scripted({goal, miss});
    ASSERT_TRUE(playToEnd(MatchSimulator::MSG_FIRST_HALF_END));
    const std::vector<Heard> g = log->about(goal);
    const std::vector<Heard> m = log->about(miss);
    // A scored chance sends attack, pre-shot, shot, goal and result. A missed one has no goal
    // message and so sends four.
    ASSERT_EQ(g.size(), 5u);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_TRUE(goal->isWin);
    EXPECT_FALSE(miss->isWin);
    EXPECT_EQ(g[3].name, MatchSimulator::MSG_GOAL);
    // attack S, pre-shot S, shot 1.0 (the outcome step adds a frame), goal 2.0; S = 0.9 at pace 0.5.
    const double tol = 2 * FRAME;
    EXPECT_NEAR(gap(m[0], m[1]), 0.9, tol);
    EXPECT_NEAR(gap(m[1], m[2]), 0.9, tol);
    EXPECT_NEAR(gap(m[2], m[3]), 1.0 + FRAME, tol);
    EXPECT_NEAR(gap(g[2], g[3]), 1.0 + FRAME, tol);
    EXPECT_NEAR(gap(g[3], g[4]), 2.0, tol);
    EXPECT_EQ(sim->opponentTeamGoals(), 1);
    // The result line's S, two frames, then one empty minute of 0.15 s until the next minute starts.
    const Heard* end = log->first(MatchSimulator::MSG_FIRST_HALF_END);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->minute, 45);
    EXPECT_EQ(sim->passedEventList.size(), 4u);  // start, two chances, end
}

TEST_F(LiveMatch, EmptyMinutesTakeTheMinuteStep) {
    startScripted(league(1, 2), 1, {});
    // Holds the time at which each minute was first seen; -1 marks a minute not yet reached.
    std::vector<double> at(12, -1);
    playUntil([&] {
        const int t = sim->currentTime();
        // The time is noted before the stop condition is tested, so entry 11 is filled when the
        // loop below reads it.
        if (t < 12 && at[t] < 0) at[t] = eng::Time::timeD();
        return t >= 11;
    });
    // Counting from minute 3 keeps the start line at minute 1, which has a wait of its own, out of
    // the measurement.
    for (int t = 3; t < 11; ++t) EXPECT_NEAR(at[t + 1] - at[t], 0.15, 1.5 * FRAME) << "minute " << t;
    sim->timeScale = 0.1f;
    const double from = eng::Time::timeD();
    const int m0 = sim->currentTime();
    playUntil([&] { return sim->currentTime() >= m0 + 10; });
    // At this pace a minute lasts 0.03 s, less than two frames, so a single step would mostly
    // measure frame rounding. The mean over ten minutes evens that out.
    EXPECT_NEAR((eng::Time::timeD() - from) / 10, 0.03, 1.5 * FRAME);
}

TEST_F(LiveMatch, APaceChangeLeavesTheRunningWaitAlone) {
    start(event(1, 3, 3, false), 3);
    MatchEventPtr c = chance(3, true, false, KickType::NORMAL);
    scripted({c, chance(20, true, false, KickType::NORMAL)});
    // The pace changes in the frame after the build-up line, while its wait runs.
    ASSERT_TRUE(playUntil([&] { return log->about(c).size() == 1; }));
    sim->timeScale = 0.1f;
    // Two gaps need three messages: the first gap began at the old pace, the second began after
    // the change.
    ASSERT_TRUE(playUntil([&] { return log->about(c).size() >= 3; }));
    const std::vector<Heard> a = log->about(c);
    EXPECT_NEAR(gap(a[0], a[1]), 0.9, 2 * FRAME) << "the wait that was running keeps its 0.9 s";
    // Both waits fit 0.6 + 0.6 x pace: 0.9 s at pace 0.5 and 0.66 s at 0.1.
    EXPECT_NEAR(gap(a[1], a[2]), 0.66, 2 * FRAME) << "the next wait takes the new pace";
}

TEST_F(LiveMatch, EveryFourthRoundTheUsersFirstChanceIsAFreeKick) {
    struct Case {
        int round;
        bool opponentFreeKickFirst;
        KickType first, second;
    };
    // Rounds 4 and 8 are multiples of four and turn the user's first chance into a free kick;
    // round 5 leaves it a pass. In the last row the opponent's free kick at minute 3 comes before
    // the user's chance at minute 5 and uses up the only one.
    const Case cases[] = {
        {4, false, KickType::FREEKICK, KickType::DRIBBLE},
        {8, false, KickType::FREEKICK, KickType::DRIBBLE},
        {5, false, KickType::PASS, KickType::DRIBBLE},
        {4, true, KickType::PASS, KickType::DRIBBLE},  // the match has had its free kick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << (c.opponentFreeKickFirst ? ", after one" : ""));
        career->round = c.round;
        if (match) eng::Object::destroy(match);
        match = nullptr;
        // The frame lets the old match go before another is made, because a second simulator
        // beside a living one removes itself. With match null, start builds a new object.
        h.step();
        handedBack = 0;
        start(league(1, 2), 1);
        MatchEventPtr opp = chance(3, true, false, c.opponentFreeKickFirst ? KickType::FREEKICK : KickType::NORMAL);
        MatchEventPtr a = chance(5, true, true, KickType::PASS);
        MatchEventPtr b = chance(9, true, true, KickType::DRIBBLE);
        scripted({opp, a, b, chance(20, true, false, KickType::NORMAL)});
        ASSERT_TRUE(playUntil([&] { return sim->currentTime() > 9; }));
        EXPECT_EQ(a->action, c.first);
        EXPECT_EQ(b->action, c.second);
        // Both of the user's chances must have gone through the kick scene; the opponent's chance
        // is played without it.
        EXPECT_EQ(handedBack, 2);
    }
}

TEST_F(LiveMatch, TheLastPassOrDribbleWhileBehindBecomesAShot) {
    for (bool behind : {true, false}) {
        SCOPED_TRACE(behind ? "behind" : "level");
        if (match) eng::Object::destroy(match);
        match = nullptr;
        h.step();
        start(league(1, 2), 1);
        // The user's club is team 1, so a goal written straight into the result for team 2 puts
        // him one behind before any chance is played.
        if (behind) sim->result->team2Goals = 1;
        MatchEventPtr a = chance(5, true, true, KickType::DRIBBLE);
        MatchEventPtr b = chance(9, true, true, KickType::PASS);
        scripted({a, b});
        ASSERT_TRUE(playUntil([&] { return sim->currentTime() > 9; }));
        EXPECT_EQ(a->action, KickType::DRIBBLE) << "a later chance is left";
        // No chance of the user's is left after minute 9, so while behind the pass turns into a
        // normal shot. When level it stays a pass.
        EXPECT_EQ(b->action, behind ? KickType::NORMAL : KickType::PASS);
    }
}

TEST_F(LiveMatch, ASecondHalfChanceAtMinuteOnePlaysInsteadOfTheStartLine) {
    start(league(1, 2), 1);
    scripted({chance(1, false, false, KickType::NORMAL)});
    ASSERT_TRUE(playToEnd(MatchSimulator::MSG_FIRST_HALF_END));
    EXPECT_EQ(log->count(MatchSimulator::MSG_MATCH_START), 1);
    // Remembers how many messages the first half produced, so that the search for the attack line
    // starts with the second half.
    const int before = static_cast<int>(log->heard.size());
    sim->startSecondHalf();
    ASSERT_TRUE(playToEnd(MatchSimulator::MSG_SECOND_HALF_END));
    EXPECT_EQ(log->count(MatchSimulator::MSG_MATCH_START), 1) << "no start line in the second half";
    const Heard* attack = log->first(MatchSimulator::MSG_ATTACK, before);
    ASSERT_NE(attack, nullptr);
    // Minutes of the second half start again at 1 and 45 is added for the full minute, so minute 1
    // is reported as 46 and the end marker at 47 as 92.
    EXPECT_EQ(attack->minute, 46);
    EXPECT_EQ(log->first(MatchSimulator::MSG_SECOND_HALF_END)->minute, 47 + 45);
}

TEST_F(LiveMatch, AUserChanceGoesToTheKickSceneAndItsOutcomeComesBack) {
    MatchEventPtr shot;
    outcome = [](const MatchEventVO&) { return won(true, false); };
    // The match starts without chances because the shot can only be built from a running
    // simulator; the second call to scripted then puts it into the schedule.
    startScripted(league(1, 2), 1, {});
    shot = chance(6, true, true, KickType::NORMAL);
    scripted({shot});
    bool sawKickScene = false, waitedInKickScene = false;
    ASSERT_TRUE(playUntil([&] {
        if (h.engine().scenes().activeSceneName() == "KickScene") {
            sawKickScene = true;
            // Notes that the clock stood at the chance's own minute, 6, while the kick scene was
            // the active one.
            waitedInKickScene = waitedInKickScene || sim->currentTime() == 6;
        }
        return log->count(MatchSimulator::MSG_SHOOT_RESULT) == 1;
    }));
    EXPECT_TRUE(sawKickScene && waitedInKickScene) << "the clock waits while the kick scene is up";
    EXPECT_EQ(log->count(MatchSimulator::MSG_GO_KICK_SCENE), 1);
    EXPECT_EQ(log->count(MatchSimulator::MSG_SHOOT), 0) << "the user's own chance has no simulated shot line";
    EXPECT_EQ(log->count(MatchSimulator::MSG_GOAL), 1);
    EXPECT_TRUE(shot->isWin && shot->isMyPlayerGoal);
    EXPECT_EQ(sim->result->playerGoals, 1);
    EXPECT_EQ(sim->result->team1Goals, 1);
    EXPECT_TRUE(sim->result->team1GoalPlayers.empty()) << "the user's own goal names no computer scorer";
    ASSERT_EQ(sim->replays.size(), 1u);
    EXPECT_EQ(sim->replays[0].replay->time, 6);
    EXPECT_EQ(sim->playerControlTimes(), 1);
    EXPECT_EQ(sim->playerShootTimes(), 1);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
}

TEST_F(LiveMatch, APauseHoldsTheClockAndTheStartRules) {
    startScripted(league(1, 2), 1, {});
    ASSERT_TRUE(playUntil([&] { return sim->currentTime() >= 5; }));
    sim->paused = true;
    const int at = sim->currentTime();
    h.runFor(1.0f);
    EXPECT_LE(sim->currentTime(), at + 1) << "a running minute step may end, then the pause check holds";
    sim->paused = false;
    // Three empty minutes take about 0.45 s, so the limit of 2 s fails quickly if the clock does
    // not resume.
    ASSERT_TRUE(playUntil([&] { return sim->currentTime() >= at + 3; }, 2));

    // A match without the user's team is not played; a second simulator removes itself.
    eng::Log::Capture cap;
    eng::Object* other = eng::Object::create("Other");
    // A weak handle is needed because the component is destroyed while being added; a plain
    // pointer would be left dangling.
    eng::Weak<MatchSimulator> second(other->addComponent<MatchSimulator>());
    EXPECT_FALSE(second) << "it removes itself at once";
    h.step(2);
    EXPECT_EQ(MatchSimulator::instance.get(), sim);
    // The simulator that removes itself must not take the shared session with it, since the first
    // match still depends on it.
    EXPECT_NE(MatchSession::instance, nullptr) << "the running match keeps its flags";
    eng::Object::destroy(match);
    match = nullptr;
    h.step();
    EXPECT_EQ(MatchSimulator::instance.get(), nullptr);
    EXPECT_EQ(MatchSession::instance, nullptr);
    makeMatch();
    // Clubs 2 and 4 play while the user's club is 1, so the start is refused: a warning, no
    // result, and a clock that never runs.
    sim->startMatch(World::loaded(), career, 2, 4, 1, league(2, 4));
    EXPECT_TRUE(cap.hasWarning("cant simulate match without my team 1"));
    EXPECT_EQ(sim->result, nullptr);
    EXPECT_FALSE(sim->isRunning());
}

TEST_F(LiveMatch, DebugJumpsEndTheHalves) {
    startScripted(league(1, 2), 1, {}, 70);
    ASSERT_TRUE(playUntil([&] { return sim->currentTime() >= 4; }));
    sim->DebugToEndOfMatch();
    // The jump goes from early in the first half straight to minute 45 of the second, without
    // playing the half-time break.
    EXPECT_FALSE(sim->isFirstHalf());
    EXPECT_EQ(sim->currentTime(), 45);
    // The end event at 70 is never met: the clock ends itself at minute 61.
    ASSERT_TRUE(playToEnd(MatchSimulator::MSG_SECOND_HALF_END));
    EXPECT_EQ(sim->currentTime(), 61);
    // The forced end sets the clock back to 45 from the 61 it had reached.
    sim->forceEnd();
    EXPECT_EQ(sim->currentTime(), 45);
}
