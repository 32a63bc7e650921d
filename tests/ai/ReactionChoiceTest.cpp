// Which reaction each body gets after an attempt, and the reactions whose
// choices and endings matter: the kick of the ball back out of the net, the
// one opponent who applauds the keeper, the own goal, the scorer's run to his
// point and the tap that knocks him over, the short celebration's walk-off
// share and the walk-off's turn at a bump.
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/SetAIWhenGoalCommands.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/SimpleAni.h"

#include <typeinfo>

using namespace eng;

namespace {

/** A body's state before the reaction command replaces it. */
class CallerAI : public BaseAI {};

// Each test starts from the same shot, already taken at a goal with a keeper, and places its
// bodies and ball by hand. The helpers then read which state a body is in and which clip it plays,
// so the tests can check the choice a command or state made.
class ReactionChoiceTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        auto d = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = true;
        loadWith(d);
        // The ball is frozen here so that it stays put while a test places its bodies. ballAt
        // releases it again.
        ballRig().setKinematic(true);
        session().shooted = true;
    }
    // Writes the position to both the transform and the rigid body, so the two agree before the
    // first physics step. The body is also entered in the session's list for its side. Destroying
    // it does not take it out of that list here, so a test that reuses the list clears it itself.
    Object* body(Vec3 p, bool mate, Vec3 facing = {0, 0, 1}) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(facing));
        ai::rigOf(*o)->setPosition(p);
        o->getComponent<BasePlayer>()->setIsFriend(mate);
        (mate ? session().teamMates : session().enemeys).push_back(o);
        return o;
    }
    // Leaves the ball moving freely, because the body is released before its velocity is set. A
    // test that wants the ball to lie still has to call setKinematic(true) after this, not before.
    void ballAt(Vec3 p, Vec3 v = {}) {
        ballRig().setPosition(p);
        ballObj().transform().setPosition(p);
        ballRig().setKinematic(false);
        ballRig().setVelocity(v);
    }
    // Returns the type name of the first live state on the body, or an empty string when there is
    // none. The alive check matters because a state that has just been replaced can still be in
    // the component list until a later step.
    static std::string stateOf(Object* o) {
        for (auto& c : o->components())
            if (auto* a = dynamic_cast<BaseAI*>(c.get()); a && a->alive()) return typeid(*a).name();
        return "";
    }
    // Compares the exact run-time type by name, so a state derived from T does not count as T.
    template <class T>
    static bool is(Object* o) {
        return stateOf(o) == typeid(T).name();
    }
    static std::string clipOf(Object* o) { return o->find("body")->getComponent<SimpleAni>()->currentAniName(); }
};

// Each case calls the command once and checks the state it puts on the opponent. The two distance
// cases bracket the 5 m limit: with the ball at z 50.8, a body at z 45.9 is 4.9 m away and kicks,
// while one at z 45.6 is 5.2 m away and is sad. The time since the win counts only for a body
// beyond the ball: at z 51.5 he still kicks after 1 s but not after 1.6 s, whereas a body in front
// of it kicks even then.
TEST_F(ReactionChoiceTest, OpponentAfterTheGoalRestsKicksTheBallBackOrIsSad) {
    struct Case {
        const char* name;
        bool passLevel;
        Vec3 at;  // the opponent, with the ball in the net at (0, 0.11, 50.8)
        bool inAir;
        float sinceWin;  // s
        const char* expect;
    } cases[] = {
        {"pass level", true, {0.5f, 0, 49}, false, 0, typeid(PlayerRestAI).name()},
        {"near the ball", false, {0.5f, 0, 49}, false, 0, typeid(EnemeykickBallAfterGoalAI).name()},
        {"just within 5 m", false, {0, 0, 45.9f}, false, 0, typeid(EnemeykickBallAfterGoalAI).name()},
        {"beyond 5 m", false, {0, 0, 45.6f}, false, 0, typeid(EnemeyPlayerSadAI).name()},
        {"in the air", false, {0.5f, 0, 49}, true, 0, typeid(EnemeyPlayerSadAI).name()},
        {"beyond the ball, early", false, {2, 0, 51.5f}, false, 1, typeid(EnemeykickBallAfterGoalAI).name()},
        {"beyond the ball, late", false, {2, 0, 51.5f}, false, 1.6f, typeid(EnemeyPlayerSadAI).name()},
        {"in front of the ball, late", false, {0.5f, 0, 49}, false, 1.6f, typeid(EnemeykickBallAfterGoalAI).name()},
    };
    const Vec3 ballPos{0, 0.11f, 50.8f};
    for (const Case& c : cases) {
        ballAt(ballPos);
        ballRig().setKinematic(true);
        // Back-dating the win gives the elapsed time without running the scene, so nothing moves
        // in between.
        session().winTime = Time::time() - c.sinceWin;
        Object* o = body(c.at, false);
        // The ground flag is set by hand and no step follows before the command, so the command
        // sees exactly this value.
        o->getComponent<APlayer>()->ground = !c.inAir;
        auto* caller = o->addComponent<CallerAI>();
        LevelData d;
        d.kickType = c.passLevel ? KickType::PASS : KickType::NORMAL;
        SetEnemeyAIWhenGoalCommand::excute(caller, &d, o, &ballObj());
        EXPECT_EQ(stateOf(o), c.expect) << c.name;
        // The body, its list entry and the pending removal are all cleared before the next case,
        // so each case has a single opponent.
        Object::destroy(o);
        session().enemeys.clear();
        h.step();
    }
}

TEST_F(ReactionChoiceTest, TeamMateAfterTheGoalWaitsForTheGroundThenCelebratesByMode) {
    Object* scorer = body({0, 0, 40}, true);
    Object* other = body({3, 0, 38}, true);
    session().setHoldingBallTeamMate(scorer);
    // The command replaces a state that calls it, so the body needs one. The last live state found
    // is used, and a body without any gets a CallerAI. That is also how the test recognises that
    // the command did nothing: the CallerAI is still there.
    auto run = [&](Object* o) {
        BaseAI* state = nullptr;
        for (auto& c : o->components())
            if (auto* a = dynamic_cast<BaseAI*>(c.get()); a && a->alive()) state = a;
        if (!state) state = o->addComponent<CallerAI>();
        SetFriendAIWhewGoalCommand::excute(state, o, &ballObj());
    };
    // A scorer still in the air is left alone until he lands.
    AttemptSession::current().mode = GameMode::LEAGUE;
    scorer->getComponent<APlayer>()->ground = false;
    run(scorer);
    EXPECT_TRUE(is<CallerAI>(scorer));
    scorer->getComponent<APlayer>()->ground = true;
    // Career: the scorer runs and slides without a career record or with an ordinary celebration...
    run(scorer);
    EXPECT_TRUE(is<CelebrateAI>(scorer));
    h.step();
    auto record = std::make_shared<LeagueStatusVO>();
    record->celeAni = 1;
    CookieForLeague::setCurrentLeagueData(record);
    // Ending the celebration and stepping once leaves the body without a state, so the next run
    // starts from a fresh CallerAI instead of the old celebration.
    scorer->getComponent<CelebrateAI>()->destroy();
    h.step();
    run(scorer);
    EXPECT_TRUE(is<CelebrateAI>(scorer));
    h.step();
    // ...and jumps with the special one; the others run to him.
    record->celeAni = 4;
    // The record was changed after it had been handed over, and the test relies on the command
    // seeing the new value 4.
    scorer->getComponent<CelebrateAI>()->destroy();
    h.step();
    run(scorer);
    EXPECT_TRUE(is<CeleAI1>(scorer));
    run(other);
    EXPECT_TRUE(is<RunToTeammateAI>(other));
    h.step();
    // Any other mode: the short celebration for everyone.
    AttemptSession::current().mode = GameMode::CHALLANGE;
    other->getComponent<RunToTeammateAI>()->destroy();
    h.step();
    run(other);
    EXPECT_TRUE(is<SmallCelebrateAI>(other));
}

// The point is partly random, so twenty seeded draws are checked against ranges, and only the
// fixed coordinates are compared exactly. Without a corner the point lies 30 m along z from the
// scorer, and the direction depends on where he stands: from z 30 it goes forward to 60, from z 40
// it goes back to 10.
TEST_F(ReactionChoiceTest, TheScorersPointLiesOnTheCentreLineAfterACornerElseThirtyMetresOn) {
    const Vec3 goal = GameConfig::doorPos;
    Random::seed(3);
    for (int i = 0; i < 20; ++i) {
        Vec3 p = chooseCelebratePoint({-10, 0, 30}, goal, true);
        EXPECT_EQ(p.x, goal.x);
        EXPECT_GE(p.z, goal.z - 50);
        EXPECT_LE(p.z, goal.z);
        Vec3 far = chooseCelebratePoint({4, 0, 30}, goal, false);
        EXPECT_FLOAT_EQ(far.z, 60);
        EXPECT_LE(std::abs(far.x - goal.x), 50);
        Vec3 near = chooseCelebratePoint({4, 0, 40}, goal, false);
        EXPECT_FLOAT_EQ(near.z, 10);
        EXPECT_EQ(near.y, 0);
    }
}

TEST_F(ReactionChoiceTest, TheBallInTheNetIsKickedBackOutUnlessItLiesTooDeep) {
    session().setIsWin(true);
    // Near the line: he runs in, kicks it out with a turn, gets up and is sad.
    ballAt({0.4f, 0.11f, 50.9f});
    ballRig().setKinematic(true);
    Object* o = body({-0.5f, 0, 48.5f}, false);
    Object* scorer = body({0, 0, 40}, true);
    // The scorer is recorded as the last toucher, so the checks further down can tell whether the
    // opponent's kick in the net overwrote him.
    session().lastHitBallPlayer = scorer;
    Log::Capture log;
    o->addComponent<EnemeykickBallAfterGoalAI>();
    ASSERT_TRUE(h.runUntil(
        [&] {
            // The state is looked up afresh on each poll because it may have been replaced by
            // another one meanwhile. The null check then makes the wait time out with the current
            // state's name instead of crashing.
            auto* k = o->getComponent<EnemeykickBallAfterGoalAI>();
            return k && k->kicking();
        },
        1.4f))
        << stateOf(o);
    // The ball was held still only for the run-in. It must be released before the foot reaches it,
    // or the kick could not give it any speed.
    ballRig().setKinematic(false);
    auto* k = o->getComponent<EnemeykickBallAfterGoalAI>();
    EXPECT_LT(k->kickDir.z, 0);
    EXPECT_GE(k->kickDir.y, EnemeykickBallAfterGoalAI::RISE_MIN);
    // The pose is mirrored for a body on the ball's −x side.
    EXPECT_FLOAT_EQ(o->find("body/turnBackKick")->transform().localScale().x, -1);
    // The ball leaves some time after the kick has begun, so the test waits for real speed out of
    // the goal, towards negative z.
    ASSERT_TRUE(h.runUntil([&] { return ballRig().velocity().z < -1; }, 0.5f));
    EXPECT_EQ(ballObj().layer, Physics::nameToLayer("onlyCollideGround"));
    EXPECT_LT(std::abs(ballObj().transform().position().x - o->transform().position().x), 0.5f);
    EXPECT_TRUE(h.runUntil([&] { return is<EnemeyPlayerSadAI>(o); }, 4)) << stateOf(o);
    // Fails only if both hold at once: the animation is still locked and the kick's clip is still
    // showing. The kick state has to release the pose when it hands over.
    EXPECT_FALSE(o->getComponent<APlayer>()->disableAni && clipOf(o) == "turnBackKick");
    // His touches of the ball in the net do not make the goal his own.
    EXPECT_EQ(session().lastHitBallPlayer.get(), scorer);
    h.runFor(0.5f);
    // Reaction 1 is the own-goal one, which is reserved for the last toucher of the ball.
    EXPECT_NE(o->getComponent<EnemeyPlayerSadAI>()->reaction(), 1);
    EXPECT_FALSE(log.contains("achievement_own_goal"));
    // Dropped 0.6 m behind the line: he gives up at once.
    Object* p = body({1, 0, 48.5f}, false);
    ballAt({0.4f, 0.11f, 51.1f});
    ballRig().setKinematic(true);
    p->addComponent<EnemeykickBallAfterGoalAI>();
    // Three steps are far too short for a run-in, so being sad already means that he never tried.
    // The unchanged z of the ball confirms it.
    h.step(3);
    EXPECT_TRUE(is<EnemeyPlayerSadAI>(p));
    EXPECT_FLOAT_EQ(ballObj().transform().position().z, 51.1f);
}

TEST_F(ReactionChoiceTest, AfterAFailureOneOpponentApplaudsTheKeeperAndTheLastToucherAsksForTheBall) {
    Object* keeper = KickSceneObjects::keeper();
    ASSERT_NE(keeper, nullptr);
    const Vec3 k = keeper->transform().position();
    session().hitKeeper = true;
    session().setIsLose(true);
    // The distances to the keeper are about 3.6 m for a, 5 m for b and the toucher, and 12 m for
    // far. Only a and b can be the one who applauds: far is ruled out by his distance and the
    // toucher by his last touch.
    Object* a = body(k + Vec3(3, 0, -2), false);
    Object* b = body(k + Vec3(-4, 0, -3), false);
    Object* toucher = body(k + Vec3(0, 0, -5), false);
    Object* far = body(k + Vec3(0, 0, -12), false);
    session().lastHitBallPlayer = toucher;
    for (Object* o : {a, b, toucher, far}) o->addComponent<EnemeyPlayerHappyAI>();
    h.runFor(0.3f);
    int applauding = 0;
    // Adds up the true results. The toucher is left out of the sum and checked on his own below.
    for (Object* o : {a, b, far}) applauding += o->getComponent<EnemeyPlayerHappyAI>()->applauding();
    EXPECT_EQ(applauding, 1);
    EXPECT_TRUE(session().applause);
    EXPECT_FALSE(far->getComponent<EnemeyPlayerHappyAI>()->applauding());
    EXPECT_FALSE(toucher->getComponent<EnemeyPlayerHappyAI>()->applauding());
    // Either the asking clip or a standing pose is accepted. The rfind call with position 0 tests
    // whether the name begins with "stand".
    EXPECT_TRUE(clipOf(toucher) == "askBall" || clipOf(toucher).rfind("stand", 0) == 0) << clipOf(toucher);
    // The applauding one turns to face the keeper.
    for (Object* o : {a, b})
        if (o->getComponent<EnemeyPlayerHappyAI>()->applauding()) {
            EXPECT_EQ(clipOf(o), "applause");
            EXPECT_LT(Vec3::angle(ai::flat(o->transform().forward()), ai::flat(k - o->transform().position())), 2);
        }
}

TEST_F(ReactionChoiceTest, TheLastToucherSeesHisOwnGoalAfterTurningToTheBall) {
    ballAt({0, 0.11f, 50.9f});
    ballRig().setKinematic(true);
    session().setIsWin(true);
    // The ball lies at (-2, 4.9) from him while he faces negative z, so he has to turn by about
    // 158 degrees before the own-goal clip may start.
    Object* o = body({2, 0, 46}, false, {0, 0, -1});  // his back to the ball
    session().lastHitBallPlayer = o;
    Log::Capture log;
    o->addComponent<EnemeyPlayerSadAI>();
    ASSERT_TRUE(h.runUntil([&] { return clipOf(o) == "selfgoal"; }, 1));
    EXPECT_EQ(o->getComponent<EnemeyPlayerSadAI>()->reaction(), 1);
    EXPECT_LE(Vec3::angle(ai::flat(o->transform().forward()),
                          ai::flat(ballObj().transform().position() - o->transform().position())),
              EnemeyPlayerSadAI::BALL_FACED_ANGLE + 0.5f);
    EXPECT_TRUE(log.contains("achievement_own_goal"));
    EXPECT_EQ(o->layer, Physics::nameToLayer("onlyCollideGround"));
}

TEST_F(ReactionChoiceTest, TheScorerSlidesWithinTheRunsLimitAndATapKnocksHimOverOnlyWhileRunning) {
    // Two scorers in turn: one tapped while running, one after his slide has begun.
    for (int tapAfterSlide = 0; tapAfterSlide < 2; ++tapAfterSlide) {
        Object* o = body({0, 0, 30}, true);
        session().setHoldingBallTeamMate(o);
        auto* c = o->addComponent<CelebrateAI>();
        h.step(2);
        EXPECT_EQ(clipOf(o), "goal");
        if (tapAfterSlide) {
            // The slide has to begin by the end of the run, with 0.1 s allowed for the steps.
            ASSERT_TRUE(h.runUntil([&] { return c->_isSlide; }, CelebrateAI::RUN_SECONDS + 0.1f));
        }
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        // Projects a point 1 m above his feet, so the tap lands on his body. It is taken right
        // before the tap because he is moving.
        Vec3 s = cam->worldToScreenPoint(o->transform().position() + Vec3(0, 1, 0));
        Log::Capture log;
        h.tap({s.x, s.y});
        h.step();
        if (tapAfterSlide) {
            // A tap during the slide is ignored, and he still comes to rest by himself.
            EXPECT_EQ(c->knockedOver(), 0);
            EXPECT_TRUE(h.runUntil([&] { return ai::rigOf(*o)->velocity().magnitude() < 0.1f; }, 4));
        } else {
            EXPECT_GE(c->knockedOver(), 1);
            EXPECT_TRUE(log.contains("CLCIK PLAYER"));
            EXPECT_FALSE(c->_isSlide);
            // Waits past the moment at which the slide would have begun, to show that the fall
            // cancelled it for good.
            h.runFor(CelebrateAI::RUN_SECONDS + 0.5f);
            EXPECT_FALSE(c->_isSlide);  // he stays down, under physics
        }
        Object::destroy(o);
        h.step();
    }
}

TEST_F(ReactionChoiceTest, TheShortCelebrationWaitsForTheBodyToSettleAndSometimesWalksOff) {
    Random::seed(21);
    std::vector<Object*> bodies;
    for (int i = 0; i < 40; ++i) {
        // Places the forty bodies in four rows of ten, 4 m apart, so that they do not touch. Body
        // 13, for example, stands at x -8, z 14.
        Object* o = body({-20.0f + static_cast<float>(i % 10) * 4, 0, 10.0f + static_cast<float>(i / 10) * 4}, true);
        bodies.push_back(o);
    }
    // One arrives running: he celebrates only once he has slowed down.
    ai::rigOf(*bodies[0])->setVelocity({0, 0, 4});
    for (Object* o : bodies) o->addComponent<SmallCelebrateAI>();
    h.step(3);
    EXPECT_NE(clipOf(bodies[0]), "celebrate");
    EXPECT_EQ(clipOf(bodies[1]), "celebrate");
    // The extra 1.2 s has to cover the body that started late as well, because the last loop
    // expects the standing pose from everyone still in this state.
    h.runFor(SmallCelebrateAI::CELEBRATE_SECONDS + SmallCelebrateAI::STAND_SECONDS + 1.2f);
    int walking = 0;
    for (Object* o : bodies) walking += is<WalkAwayAI>(o);
    // About a third walk off; the others stay in their standing pose.
    EXPECT_GE(walking, 6);
    // The bounds are wide, 6 to 22 of 40 where a third would be about 13, so the check tests the
    // share and not one particular random sequence.
    EXPECT_LE(walking, 22);
    for (Object* o : bodies)
        if (is<SmallCelebrateAI>(o)) {
            EXPECT_EQ(clipOf(o), "stand1");
        }
}

TEST_F(ReactionChoiceTest, AWalkingBodyTurnsBackWhenItBumpsIntoAnother) {
    Object* w = body({0, 0, 20}, true);
    auto* walk = w->addComponent<WalkAwayAI>();
    h.step(3);
    // This is a copy, so it keeps the first direction for comparison after the state has changed
    // its own.
    const Vec3 dir = walk->_walkDir;
    EXPECT_NEAR(ai::rigOf(*w)->velocity().magnitude(), WalkAwayAI::SPEED, 0.05f);
    EXPECT_LT(dir.z, 0);
    // Someone stands in his way.
    Object* o = body(w->transform().position() + dir * 1.5f, true);
    // Kinematic, so the bump cannot push him out of the way.
    ai::rigOf(*o)->setKinematic(true);
    ASSERT_TRUE(h.runUntil([&] { return Vec3::dot(walk->_walkDir, dir) < 0; }, 2));
    // A dot product of -1 between unit vectors means an exact reversal, not merely some turn to
    // the side.
    EXPECT_NEAR(Vec3::dot(walk->_walkDir, dir), -1, 1e-3f);
}

}  // namespace
