// The outcome of an attempt: the loss rules one by one, and what an ended
// attempt books and leads to in each mode.
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "KickFixture.h"
#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/NewRecordView.h"
#include "kickscene/scene/NextLevelView.h"
#include "kickscene/scene/StartLeagueKickCommand.h"
#include "kickscene/scene/TutoFinishedView.h"
#include "modes/ui/ArcadeResultView.h"
#include "replay/ui/ReplayManager.h"
#include "simulation/MatchSimulator.h"

using namespace eng;

namespace {

class OutcomeTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        withOutcome = true;
    }
    CheckIsGameOver& check() { return *CheckIsGameOver::instance.get(); }
    Vec3 goal() { return GameConfig::doorPos; }
    /** A kick that leaves the ball at p with velocity v, then frames until the attempt ends or
     *  seconds pass; returns the seconds the check had counted when it ended (-1: not ended). */
    float play(const Vec3& p, const Vec3& v, float seconds, const std::function<void()>& each = {}) {
        kick(p, v);
        float endedAt = -1;
        h.runUntil(
            [&] {
                if (each) each();
                if (session().isEnd && endedAt < 0) endedAt = check().passedTime;
                return session().isEnd;
            },
            seconds);
        return endedAt;
    }
    /** Keeps the ball rolling at v (so it never rests) while the check runs. */
    std::function<void()> keepRolling(const Vec3& v) {
        return [this, v] { ballRig().setVelocity({v.x, ballRig().velocity().y, v.z}); };
    }
    Object* dummy(const char* name) { return Object::create(name); }
    /** A situation without a keeper, so the rules alone decide. */
    static std::shared_ptr<LevelData> open(KickType k, eng::Vec3 ball = {0, 0, 0.5f}) {
        auto d = situation(k, CamType::FORWARD, ball);
        d->haveKeeper = false;
        return d;
    }
};

TEST_F(OutcomeTest, RestingBallLosesOnTheFourthRestingCheckFromTwoSeconds) {
    loadWith(open(KickType::NORMAL));
    Vec3 b = ballObj().transform().position();
    float at = play(b + Vec3(0, 0, 4), {}, 4);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(session().isLose());
    EXPECT_GE(at, CheckIsGameOver::DECIDE_AFTER + 3 * 10 / 60.0f - 0.02f);
    EXPECT_LE(at, CheckIsGameOver::DECIDE_AFTER + 4 * 10 / 60.0f + 0.02f);
    // A league chance with opponents on the pitch (not a free kick) is not ended by the rest.
    loadWith(open(KickType::NORMAL));
    session().enemeys.push_back(dummy("opponent"));
    b = ballObj().transform().position();
    EXPECT_LT(play(b + Vec3(0, 0, 4), {}, 4), 0);
    // A loss marked by anything else ends the attempt at the next check, before 2 s.
    loadWith(open(KickType::NORMAL));
    b = ballObj().transform().position();
    at = play(b + Vec3(0, 0, 4), {}, 2, [this] {
        if (check().passedTime > 0.2f) session().setIsLose(true);
    });
    EXPECT_GT(at, 0.2f);
    EXPECT_LT(at, 0.2f + 11 / 60.0f);
}

TEST_F(OutcomeTest, BackwardsAndMissedTaps) {
    struct Case {
        const char* name;
        Vec3 vel;
        bool missed;
        bool alone;
        float earliest, latest;
    } cases[] = {
        {"ball backwards", {0, 0, -3}, false, false, 0.5f, 0.5f + 20 / 60.0f},
        {"missed tap", {3, 0, 0}, true, false, 0.5f, 0.5f + 20 / 60.0f},
        {"missed tap, kicker alone", {3, 0, 0}, true, true, 0.3f, 0.3f + 20 / 60.0f},
    };
    for (const Case& c : cases) {
        loadWith(open(KickType::NORMAL));
        if (c.alone) session().teamMates.push_back(dummy("kicker"));
        Vec3 b = ballObj().transform().position();
        float at = play(b + Vec3(0, 0, c.vel.z < 0 ? -0.5f : 2), c.vel, 2, [&] {
            session().dontCatchBall = c.missed;
            ballRig().setVelocity({c.vel.x, 0, c.vel.z});
        });
        EXPECT_TRUE(session().isLose()) << c.name;
        EXPECT_GT(at, c.earliest) << c.name;
        EXPECT_LT(at, c.latest) << c.name;
    }
}

TEST_F(OutcomeTest, ContactRulesNearTheGoal) {
    struct Case {
        const char* name;
        float depth, side;  // ball's place before the goal line and beside its centre, m
        Vec3 roll;
        bool model, keeper, goalAttempt;
        bool lost;
    } cases[] = {
        {"mannequin hit far out", 8, 3, {0.5f, 0, 0}, true, false, false, true},
        {"mannequin hit close in", 4, 3, {0.5f, 0, 0}, true, false, false, false},
        {"parried close in", 4, 3, {0.5f, 0, 0}, false, true, false, false},
        {"parried far out", 8, 3, {0.5f, 0, 0}, false, true, false, true},
        {"parried far out, rolling at the goal", 8, 0, {0, 0, 0.9f}, false, true, false, false},
        {"goal attempt parried far out", 8, 3, {0.5f, 0, 0}, false, true, true, false},
    };
    for (const Case& c : cases) {
        auto d = open(KickType::NORMAL);
        d->isGT = c.goalAttempt;
        loadWith(d);
        Vec3 p(goal().x + c.side, 0.11f, goal().z - c.depth);
        float at = play(p, c.roll, 3, [&] {
            session().hitModel = c.model;
            session().hitKeeper = c.keeper;
            if (c.keeper) session().hitDoorOrKeeperTime = Time::time();
            ballRig().setVelocity(c.roll);
        });
        EXPECT_EQ(session().isLose(), c.lost) << c.name;
        if (c.lost) {
            EXPECT_GE(at, CheckIsGameOver::DECIDE_AFTER - 0.02f) << c.name;
            EXPECT_LT(at, CheckIsGameOver::DECIDE_AFTER + 11 / 60.0f) << c.name;
        }
    }
}

TEST_F(OutcomeTest, FrozenGameAndPausedAppStopTheClock) {
    loadWith(open(KickType::NORMAL));
    Vec3 b = ballObj().transform().position();
    kick(b + Vec3(0, 0, 4), {});
    h.runFor(0.5f);
    float before = check().passedTime;
    Time::setTimeScale(0);
    h.runFor(5);
    EXPECT_EQ(check().passedTime, before);
    EXPECT_FALSE(session().isEnd);
    Time::setTimeScale(1);
    check().onApplicationPause(true);
    h.runFor(5);
    EXPECT_EQ(check().passedTime, before);
    EXPECT_FALSE(session().isEnd);
    check().onApplicationPause(false);
    EXPECT_TRUE(h.runUntil([this] { return session().isEnd; }, 3));
}

// ---------------------------------------------------------------- booking and the next step

class BookingTest : public OutcomeTest {
protected:
    void challenge(int level) {
        AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), level));
        h.loadScene("KickScene");
        trimScene(false, true);
        h.step(2);
    }
    /** Ends the attempt (won or lost), moves on, and runs the frame that loads the next scene. */
    void finish(bool win) {
        if (win)
            session().setIsWin(true);
        else
            session().setIsLose(true);
        check().onGameOver(win);
        check().showResultView();
        h.step(2);
    }
    /** The session before a step (weak: a new session may reuse the old one's memory). */
    eng::Weak<GameSession> before;
    bool reloaded() { return GameSession::instance.get() && !before; }
};

TEST_F(BookingTest, ChallengeProgressLivesAndResults) {
    // A won level in the middle of a page: a result, the next level.
    challenge(7);
    before = GameSession::instance;
    finish(true);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(AttemptSession::current().level, 8);
    EXPECT_EQ(AttemptSession::current().challengeResult, std::vector<bool>({true}));
    // A lost one with lives left: one life less, the same level again, no result.
    before = GameSession::instance;
    finish(false);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(AttemptSession::current().level, 8);
    EXPECT_EQ(session().life(), 2);
    EXPECT_EQ(AttemptSession::current().challengeResult.size(), 1u);
    // A tutorial level gives the lost life back.
    challenge(3);
    finish(false);
    EXPECT_EQ(session().life(), 3);
    EXPECT_EQ(AttemptSession::current().level, 3);
    // The page's last level won: the page result as a success, its stars stored (one per life left).
    challenge(10);
    session().setLife(2);
    finish(true);
    EXPECT_NE(Object::findObjectOfType<NextLevelView>(), nullptr);
    EXPECT_EQ(Cookie::getPageStar(2), 2);
    EXPECT_TRUE(Cookie::unlocked(3));
    // The last life lost: the page result as a failure.
    challenge(12);
    session().setLife(1);
    finish(false);
    NextLevelView* v = Object::findObjectOfType<NextLevelView>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->failed());
    EXPECT_EQ(Cookie::getPageStar(3), 0);
    // The tutorial's last lesson won: the tutorial is finished and page 1 earns its stars.
    challenge(5);
    finish(true);
    EXPECT_NE(Object::findObjectOfType<TutoFinishedView>(), nullptr);
    EXPECT_EQ(Cookie::getPageStar(1), 3);
    EXPECT_TRUE(Cookie::unlocked(2));
}

TEST_F(BookingTest, TrainingGoalsRecordAndResult) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->bestTrainGoals = 1;
    CookieForLeague::setCurrentLeagueData(career);
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().canUseForceLevel = false;
    AttemptSession::current().goalNum = 0;
    AttemptSession::current().shownArcadeNewRecord = false;
    AttemptSession::current().level = 1;
    h.loadScene("KickScene");
    trimScene(false, true);
    h.step(2);
    finish(true);
    EXPECT_EQ(AttemptSession::current().goalNum, 1);
    EXPECT_EQ(AttemptSession::current().level, 2);
    EXPECT_EQ(Object::findObjectOfType<NewRecordView>(), nullptr);
    finish(true);
    EXPECT_EQ(AttemptSession::current().goalNum, 2);
    EXPECT_TRUE(AttemptSession::current().shownArcadeNewRecord);
    finish(false);
    EXPECT_EQ(AttemptSession::current().level, 3);
    EXPECT_EQ(session().life(), 2);
    session().setLife(1);
    finish(false);
    EXPECT_NE(Object::findObjectOfType<ArcadeResultView>(), nullptr);
}

TEST_F(BookingTest, LeagueHandBack) {
    // A scored shot: the recording and the flags go to the match, back to the career.
    Object* match = Object::create("MatchSimulateView");
    match->dontDestroyOnLoad();
    auto* sim = match->addComponent<MatchSimulator>();
    MatchEventPtr chance = sim->eventManager()->addPlayerChance(0, true, KickType::NORMAL);
    ReplayManager::data = std::make_shared<ReplayData>();
    auto shot = situation(KickType::NORMAL, CamType::FORWARD);
    loadWith(shot);
    session().passNum = 1;
    session().isFirstPlayerGoal = true;
    finish(true);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_FALSE(sim->isWaitingPlayerOperate());
    EXPECT_EQ(sim->currentMatchEvent(), chance);
    EXPECT_TRUE(chance->isWin);
    EXPECT_EQ(chance->passNum, 1);
    ASSERT_EQ(sim->replays.size(), 1u);
    EXPECT_TRUE(sim->replays[0].status);
    // A completed pass: no recording, no pass count.
    loadWith(situation(KickType::PASS, CamType::FORWARD, {0, 0, 0.85f}));
    session().passNum = 2;
    finish(true);
    EXPECT_EQ(sim->replays.size(), 1u);
    EXPECT_EQ(chance->passNum, 0);
    EXPECT_EQ(sim->playerShootTimes(), 2);  // the match's current event is not a pass
    // A lost shot: no goal, a miss in the recordings, a life less.
    loadWith(shot);
    finish(false);
    EXPECT_FALSE(chance->isWin);
    ASSERT_EQ(sim->replays.size(), 2u);
    EXPECT_FALSE(sim->replays[1].status);
    Object::destroy(match);
    h.step();
    // With no match to hand it to, a league chance still goes back to the career.
    Log::Capture log;
    loadWith(shot);
    finish(true);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_TRUE(log.hasWarning("without a match simulator"));
    ReplayManager::data.reset();
}

TEST_F(BookingTest, LeagueLaunchLoadsTheGeneratedChance) {
    auto chance = situation(KickType::NORMAL, CamType::LEFT_SIDE, {0.3f, 0, 0.45f});
    AttemptSession::current().league.current = chance;
    AttemptSession::current().mode = GameMode::CHALLANGE;
    AttemptSession::current().goalNum = 4;
    AttemptSession::current().life = 1;
    h.loadScene("LeagueScene");
    h.step();
    StartLeagueKickCommand::excute(false);
    h.step();
    EXPECT_NE(StageLoading::instance.get(), nullptr);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    ASSERT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "KickScene"; }, 1));
    EXPECT_EQ(AttemptSession::current().mode, GameMode::LEAGUE);
    EXPECT_EQ(AttemptSession::current().level, 1);
    EXPECT_EQ(AttemptSession::current().life, 3);
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_TRUE(AttemptSession::current().kickSceneLoadedBefore);
    h.step(2);
    EXPECT_EQ(InitScene::instance->levelData(), chance.get());
    EXPECT_EQ(InitScene::instance->camType, CamType::LEFT_SIDE);
    // now: at once, without the overlay.
    StartLeagueKickCommand::excute(true);
    eng::Weak<GameSession> was = GameSession::instance;
    h.step();
    EXPECT_FALSE(was);
}

}  // namespace
