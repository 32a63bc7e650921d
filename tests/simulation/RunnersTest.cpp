// The end-of-round runners and the round skipper on the stepped frame loop, with the races against
// the background saver and an early destruction (also run under ThreadSanitizer).

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "CareerFixture.h"
#include "career/HandleMailCommand.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/SaveFile.h"
#include "debug/WorldChecker.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/BackgroundWork.h"
#include "simulation/CupSimulator.h"

#include <gtest/gtest.h>
#include <thread>

using namespace careerfixture;

namespace {

/** Counts the mail rule runs while alive. */
struct MailRuns {
    // The listener captures this, so the counter must stay at one address for as long as it is
    // registered. The id that add returns is the handle for taking it off again.
    MailRuns() {
        id = HandleMailCommand::onExcuted.add([this](const LeagueStatusVO&) { ++count; });
    }
    // Without this, a mail run in a later test would increment a counter that no longer exists.
    ~MailRuns() { HandleMailCommand::onExcuted.remove(id); }
    int id = 0, count = 0;
};

/** Every league has played round r exactly once: one result per pair of slots. */
void expectRoundPlayed(const LeagueStatusVO& vo, int round) {
    // Each fixture leaves a record with both of its sides, so a league with 10 fixtures in the
    // round must show 20 records. A round played twice would show 40.
    for (const auto& [key, teams] : vo.teamsStatus) {
        // For a league with no fixtures in this round the expected count is zero, so callers may
        // also pass rounds beyond the end of a shorter league.
        const auto fixtures = LeagueEncounterUtil::getEncounterList(World::loaded(), round, key, vo);
        int played = 0;
        for (const TeamStatusVO& t : teams)
            for (const SimpleRoundRecords& r : t.simpleRoundRecords) played += r.round == round;
        EXPECT_EQ(played, static_cast<int>(fixtures.size()) * 2) << key << " round " << round;
    }
    // The count cannot tell which teams hold the records, so the checker looks at the leagues as
    // well. Comparing with an empty list makes a failure print the checker's complaints.
    EXPECT_EQ(WorldChecker::checkLeagues(vo), std::vector<std::string>{});
}

}  // namespace

// Passes the real runRoundFollowUps, and it is those follow-ups that run the mail rule and reset
// the kits. ARunnerHandsBackWhatHappenedAndLeavesEveryFollowUpToItsCaller puts a recorder in their
// place and sees neither happen.
TEST(Runners, ALeagueMatchClosedInRoundSevenMovesTheCareerOnWithoutASave) {
    Career c;
    ASSERT_TRUE(c.ok);
    c.settle();
    c.vo().round = 7;
    // Any value but 0 will do here: the reset to 0 could not be seen otherwise.
    LeagueSession::instance().kits.mine = 3;
    // Built after settle, so mail runs from the start of the career are not counted.
    MailRuns mails;
    int calls = 0;
    const MatchResult mine = c.myResult();
    ASSERT_TRUE(LeagueRoundRunner::run(
        World::loaded(), CookieForLeague::currentLeagueData(), mine, 7, runRoundFollowUps, [&] { ++calls; }, false));
    c.stepUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c.vo().round, 8);
    EXPECT_EQ(c.vo().totalWeeks, 1);
    EXPECT_EQ(mails.count, 1);
    EXPECT_EQ(c.saves, 0);
    EXPECT_EQ(LeagueSession::currentKits().mine, 0) << "the next match chooses its kits again";
    // An assertion that stops the test, since the next line indexes the first record.
    ASSERT_EQ(c.vo().records.size(), 1u);
    EXPECT_EQ(c.vo().records[0].round, 7);
    expectRoundPlayed(c.vo(), 7);
    EXPECT_EQ(WorldChecker::checkUserRecords(c.vo()), std::vector<std::string>{});
}

TEST(Runners, ASecondRunnerOfAKindIsRefusedAndNeverCalledBack) {
    struct Case {
        const char* name;
        // The two runner kinds have unrelated types, so each case returns its pointer as void*.
        // The test asks no more of it than whether it is null.
        std::function<void*(std::function<void()>)> run;
        const char* error;
        int leagueRound, cupRound;  ///< after the one round played
    };
    // Each case moves one counter and leaves the other at its start. The league starts at 1 and
    // the cup at 3, so a league round ends at 2 and 3, a cup round at 1 and 4.
    const Case cases[] = {
        {"league",
         [](auto cb) {
             return (void*)LeagueRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), std::nullopt,
                                                  1, runRoundFollowUps, cb, false);
         },
         "there have been a LeagueRoundRunner running", 2, 3},
        {"cup",
         [](auto cb) {
             return (void*)CupRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), std::nullopt, 1,
                                               3, runRoundFollowUps, cb, false);
         },
         "there have been a CupRoundRunner running", 1, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Career c;
        c.settle();
        CupStatusVO* cup = CupSimulator::getCupStatusVO(1, c.vo());
        ASSERT_TRUE(cup);
        // Must match the round 3 that the cup case hands to its runner.
        cup->round = 3;
        int first = 0, second = 0;
        ASSERT_TRUE(k.run([&] { ++first; }));
        // Capturing starts after the first run was accepted, so the message can come from the
        // second call alone.
        eng::Log::Capture log;
        EXPECT_FALSE(k.run([&] { ++second; }));
        EXPECT_TRUE(log.contains(k.error));
        // Lets the accepted runner finish. A callback wrongly kept from the refused one would have
        // its chance to fire here and be counted in second.
        c.settle();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(c.vo().round, k.leagueRound) << "one round, not two";
        // Looked up afresh instead of through cup, so the check does not rely on the hand-back
        // keeping the same status object.
        EXPECT_EQ(CupSimulator::getCupStatusVO(1, c.vo())->round, k.cupRound);
    }
}

namespace {

/** Started after a league runner in the same frame: holds that frame until the runner's worker is done,
 *  so the worker is done before the frame's poll. */
struct WaitForTheRoundWorker : eng::Component {
    // With no runner, or one whose worker has not started, this returns at once instead of
    // spinning forever. It blocks the thread that steps the frames, so it must not be used while
    // workers are held: the release would come from that same thread.
    void start() override {
        if (LeagueRoundRunner* r = LeagueRoundRunner::instance.get())
            while (r->worker.started() && !r->worker.isDone()) std::this_thread::yield();
    }
};

}  // namespace

// Forces both extremes of thread timing and expects the same frames from each: nothing back after
// the first step, the round back after the second.
TEST(Runners, ALeagueRoundIsHandedBackOnTheFrameAfterItsWorkerStartedHoweverFastTheWorker) {
    // A fixed-step run waits for the worker before each frame: the frame of the hand-back (and so every
    // frame after it) must not depend on whether the worker beat its first frame's poll.
    struct Case {
        const char* name;
        bool fast;
    };
    for (const Case k : {Case{"done before the poll of its first frame", true}, Case{"done after that frame", false}}) {
        SCOPED_TRACE(k.name);
        Career c;
        c.settle();
        bool back = false;
        // A held worker cannot finish within the first frame, which makes the slow case certain on
        // any machine.
        if (!k.fast) RoundWorker::hold();
        ASSERT_TRUE(LeagueRoundRunner::run(
            World::loaded(), CookieForLeague::currentLeagueData(), std::nullopt, 1, runRoundFollowUps,
            [&] { back = true; }, false));
        // Created after the runner, so that its start follows the runner's within the same step.
        // The other way round it would find no started worker and wait for nothing.
        if (k.fast) eng::Object::create("quick")->addComponent<WaitForTheRoundWorker>();
        c.step();  // the fixtures and the worker
        EXPECT_FALSE(back);
        EXPECT_EQ(c.vo().round, 1);
        RoundWorker::release();
        // Stands in for the wait that a fixed-step run makes before a frame. Without it the second
        // step could poll while the slow worker was still busy, and the result would hang on the
        // machine's speed.
        waitForBackgroundWork();
        c.step();
        EXPECT_TRUE(back);
        EXPECT_EQ(c.vo().round, 2);
    }
}

// The worker is done about 0.2 s in, yet the callback must wait for MIN_SECONDS, counted from the
// runner's own start, and then come within a further 0.1 s.
TEST(Runners, ACupRoundIsHandedBackNoSoonerThanASecondAfterItsStart) {
    Career c;
    c.settle();
    CupStatusVO* cup = CupSimulator::getCupStatusVO(1, c.vo());
    ASSERT_TRUE(cup);
    cup->round = 3;
    MailRuns mails;
    RoundWorker::hold();
    bool called = false;
    ASSERT_TRUE(CupRoundRunner::run(
        World::loaded(), CookieForLeague::currentLeagueData(), std::nullopt, 1, 3, runRoundFollowUps,
        [&] { called = true; }, false));
    // The runner is examined after one frame, so that its start time has been set before it is
    // read.
    c.step();
    ASSERT_TRUE(CupRoundRunner::instance);
    // Copied out of the runner, because the value is still needed after the hand-back, when the
    // runner may be gone.
    const float start = CupRoundRunner::instance->_startTime;
    while (eng::Time::realtimeSinceStartup() - start < 0.2f) c.step();
    RoundWorker::release();
    waitForBackgroundWork();  // the worker is done after 0.2 s of game time, however slow the machine
    c.stepUntil([&] { return called; });
    EXPECT_GT(eng::Time::realtimeSinceStartup() - start, CupRoundRunner::MIN_SECONDS);
    // On the first frames after the second.
    EXPECT_LT(eng::Time::realtimeSinceStartup() - start, CupRoundRunner::MIN_SECONDS + 0.1f);
    EXPECT_EQ(CupSimulator::getCupStatusVO(1, c.vo())->round, 4);
    EXPECT_EQ(c.vo().round, 1) << "the league round stays";
    EXPECT_EQ(c.vo().totalWeeks, 0);
    // The mail rule runs after a cup round too, although no league week has passed.
    EXPECT_EQ(mails.count, 1);
}

// In round 1 the user has a match of his own, so there is nothing to skip: the callback comes, but
// no round is played and nothing is saved.
TEST(Skipper, ARoundWithTheUsersFixtureFinishesAtOnce) {
    Career c;
    c.settle();
    int calls = 0;
    ASSERT_TRUE(SkipNoMeRound::create(
        World::loaded(), CookieForLeague::currentLeagueData(), [&] { ++calls; }, runRoundFollowUps));
    eng::Log::Capture log;
    // No frame has run since the first skipper was created, so it is still there and the second is
    // refused with a null pointer.
    EXPECT_EQ(SkipNoMeRound::create(World::loaded(), CookieForLeague::currentLeagueData(), nullptr, runRoundFollowUps),
              nullptr);
    EXPECT_TRUE(log.contains("there have been a SkipNoMeRound"));
    c.settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c.saves, 0);
    EXPECT_EQ(c.vo().round, 1);
    EXPECT_EQ(c.vo().totalWeeks, 0);
}

TEST(Skipper, PlaysTheOtherLeaguesToTheEndOnceHisIsOverAndSavesOnce) {
    Career c(39);  // a 30-round league; the longest leagues play 38
    c.settle();
    // His league ended with round 30, so rounds 31 to 38 are left for the others: 8 rounds, which
    // gives 8 weeks and leaves the career at round 39.
    c.vo().round = 31;
    int calls = 0;
    SkipNoMeRound* s = SkipNoMeRound::create(
        World::loaded(), CookieForLeague::currentLeagueData(), [&] { ++calls; }, runRoundFollowUps);
    ASSERT_TRUE(s);
    // One frame lets the skipper work out its range. Its fields are read right after that and not
    // again once settle has let it finish.
    c.step();
    EXPECT_EQ(s->_startRound, 31);
    EXPECT_EQ(s->maxRounds, 38);
    c.settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c.saves, 1);
    EXPECT_EQ(c.vo().round, 39);
    EXPECT_EQ(c.vo().totalWeeks, 8);
    for (int r = 31; r <= 38; ++r) expectRoundPlayed(c.vo(), r);
    // Reading the slot back shows that the single save came after the last round: an earlier one
    // would hold a round below 39.
    auto onDisk = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->round, 39);
}

// The runner plays round 35 and the skipper 36 to 38, four weeks in all. Had the skipper played 35
// again, expectRoundPlayed would find twice the records.
TEST(Skipper, MeetingARunningRunnerItPlaysItsRoundAfterItOnce) {
    Career c(39);
    c.settle();
    c.vo().round = 35;
    RoundWorker::hold();
    ASSERT_TRUE(LeagueRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), std::nullopt, 35,
                                       runRoundFollowUps, nullptr, false));
    // Makes sure the runner is in the middle of its round before the skipper appears.
    c.stepUntil([] { return RoundWorker::heldWorkers() == 1; });
    bool done = false;
    eng::Log::Capture log;
    ASSERT_TRUE(SkipNoMeRound::create(
        World::loaded(), CookieForLeague::currentLeagueData(), [&] { done = true; }, runRoundFollowUps));
    // Thirty frames with the worker held give the skipper ample chance to start a runner of its
    // own too early, which would log the refusal.
    for (int i = 0; i < 30; ++i) c.step();
    EXPECT_FALSE(log.contains("there have been a LeagueRoundRunner running")) << "it waits instead";
    EXPECT_EQ(c.vo().round, 35);
    RoundWorker::release();
    c.settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(c.vo().round, 39);
    EXPECT_EQ(c.vo().totalWeeks, 4);
    for (int r = 35; r <= 38; ++r) expectRoundPlayed(c.vo(), r);
}

// The span is 38 - 31 = 7 rounds. Round 34 is 3 of 7, or 42.86 percent, cut to 42; round 45 would
// be 14 of 7 and is capped at 100.
TEST(Skipper, ProgressRunsFromStartToTheLastRound) {
    SkipNoMeRound s;
    s._startRound = 31;
    s.maxRounds = 38;
    EXPECT_EQ(s.progressPercent(31), 0);
    EXPECT_EQ(s.progressPercent(34), 42);
    EXPECT_EQ(s.progressPercent(38), 100);
    EXPECT_EQ(s.progressPercent(45), 100);
    s._startRound = 38;
    EXPECT_EQ(s.progressPercent(38), 100) << "started on the last round: 0 of 0 is done";
}

TEST(RunnerRaces, ASaveAskedWhileTheWorkerRunsIsWrittenAfterTheHandBackWhole) {
    Career c;
    c.settle();
    RoundWorker::hold();
    const MatchResult mine = c.myResult();
    bool called = false;
    ASSERT_TRUE(LeagueRoundRunner::run(
        World::loaded(), CookieForLeague::currentLeagueData(), mine, 1, runRoundFollowUps, [&] { called = true; },
        false));
    c.stepUntil([] { return RoundWorker::heldWorkers() == 1; });
    // The runner was started without asking for a save, so this request is what puts the round on
    // disk. It is made while the worker is held, in the middle of the round.
    CookieForLeague::saveCurrentLeague(true);
    for (int i = 0; i < 10; ++i) c.step();
    EXPECT_TRUE(BackgroundSaver::busy()) << "the save waits for the round";
    EXPECT_EQ(CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1")->round, 1);
    RoundWorker::release();
    c.settle();
    EXPECT_TRUE(called);
    auto onDisk = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->round, 2);
    // Compares the whole career, since a matching round number alone would not show that tables
    // and records were written from the same moment.
    EXPECT_TRUE(*onDisk == c.vo()) << "the file holds the handed-back round, whole";
}

TEST(RunnerRaces, ARunnerDestroyedWhileItsWorkerRunsLeavesTheRoundUntouchedAndCallsBackOnce) {
    Career c;
    c.settle();
    const MatchResult mine = c.myResult();
    // A full copy by value, so that any change the abandoned round made to the live career would
    // show.
    const LeagueStatusVO before = c.vo();
    // The position in the shared random list. A round that is thrown away must not move it on.
    const int index = QuickSimulateMatchUtil::randomIndex;
    RoundWorker::hold();
    int calls = 0;
    LeagueRoundRunner* r = LeagueRoundRunner::run(
        World::loaded(), CookieForLeague::currentLeagueData(), mine, 1, runRoundFollowUps, [&] { ++calls; }, false);
    ASSERT_TRUE(r);
    c.stepUntil([] { return RoundWorker::heldWorkers() == 1; });
    // Destroys the object that owns the runner, so r must not be used from here on. The step that
    // follows carries the destruction out.
    eng::Object::destroy(&r->object());
    c.step();
    EXPECT_EQ(calls, 1);
    // A runner still registered here would cause the second run below to be refused.
    EXPECT_FALSE(LeagueRoundRunner::instance);
    EXPECT_TRUE(c.vo() == before) << "the round stays unplayed";
    EXPECT_EQ(QuickSimulateMatchUtil::randomIndex, index);
    RoundWorker::release();
    // The round can be played afterwards, once.
    ASSERT_TRUE(LeagueRoundRunner::run(World::loaded(), CookieForLeague::currentLeagueData(), c.myResult(), 1,
                                       runRoundFollowUps, nullptr, false));
    c.settle();
    // Also shows that nothing of the abandoned worker's results came in late: they would double
    // the records of round 1.
    expectRoundPlayed(c.vo(), 1);
    EXPECT_EQ(c.vo().round, 2);
}

TEST(Runners, ARunnerHandsBackWhatHappenedAndLeavesEveryFollowUpToItsCaller) {
    // Headless, with no scene loaded: the rule changes the career and says what it did; the mails, the
    // kits and the save are not its business.
    struct Case {
        const char* what;
        bool withResult;
        bool saveNow;
    };
    for (const Case& k : {Case{"the user's match, no save asked", true, false},
                          Case{"a round without him, a save asked", false, true}}) {
        SCOPED_TRACE(k.what);
        Career c;
        ASSERT_TRUE(c.ok);
        c.settle();
        ASSERT_EQ(eng::Engine::get().scenes().activeSceneName(), "");
        c.vo().round = 7;
        LeagueSession::instance().kits.mine = 3;
        MailRuns mails;
        std::vector<RoundOutcome> outcomes;
        bool back = false;
        // Stays empty in the second case, which tells the runner that the user had no match in
        // this round.
        std::optional<MatchResult> mine;
        if (k.withResult) mine = c.myResult();
        ASSERT_TRUE(LeagueRoundRunner::run(
            World::loaded(), CookieForLeague::currentLeagueData(), mine, 7,
            [&](const RoundOutcome& o) { outcomes.push_back(o); }, [&] { back = true; }, k.saveNow));
        ASSERT_TRUE(c.stepUntil([&] { return back; }));
        ASSERT_EQ(outcomes.size(), 1u);
        const RoundOutcome& o = outcomes[0];
        EXPECT_EQ(o.occasion, RoundOutcome::Occasion::LEAGUE_ROUND);
        EXPECT_TRUE(o.played);
        EXPECT_EQ(o.round, 7) << "the round played, not the one it moved on to";
        EXPECT_EQ(o.userMatch, k.withResult);
        // The wish to save is merely passed on in the outcome. Even when it is true, the save
        // count stays at 0, because the recorder given as follow-up does not act on it.
        EXPECT_EQ(o.saveNow, k.saveNow);
        EXPECT_TRUE(o.handBack);
        EXPECT_EQ(c.vo().round, 8);
        EXPECT_EQ(c.vo().records.size(), k.withResult ? 1u : 0u);
        EXPECT_EQ(mails.count, 0);
        EXPECT_EQ(c.saves, 0);
        EXPECT_EQ(LeagueSession::currentKits().mine, 3);
    }
}

// The career swapped in is a copy with equal content, so the round is dropped because the object
// is another one, not because its values differ.
TEST(Runners, ADroppedRoundHandsBackAnOutcomeThatPlayedNothing) {
    Career c;
    ASSERT_TRUE(c.ok);
    c.settle();
    RoundWorker::hold();
    std::vector<RoundOutcome> outcomes;
    ASSERT_TRUE(LeagueRoundRunner::run(
        World::loaded(), CookieForLeague::currentLeagueData(), c.myResult(), 1,
        [&](const RoundOutcome& o) { outcomes.push_back(o); }, nullptr, true));
    c.stepUntil([] { return RoundWorker::heldWorkers() == 1; });
    // Another career comes into memory while the round is worked out and the one the round was started
    // on goes: the round is dropped.
    CookieForLeague::setCurrentLeagueData(std::make_shared<LeagueStatusVO>(c.vo()));
    // Released after the swap, so the round cannot be handed back to the old career first.
    RoundWorker::release();
    c.settle();
    // A dropped round still reports exactly once. A caller that waits for the outcome is not left
    // hanging.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].played);
    EXPECT_FALSE(outcomes[0].userMatch) << "nothing of his match was taken over";
    EXPECT_TRUE(outcomes[0].handBack) << "the overlay it ran under still closes";
}
