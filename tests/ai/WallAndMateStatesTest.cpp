// The wall figures, the defender at a post, and the team-mates' receive and
// runs.
#include "engine/core/Templates.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/FriendPlayerMoveForwardAI.h"
#include "ai/scene/FriendRunDestinationAI.h"
#include "ai/scene/PlayerRunDestinationAIChecker.h"
#include "ai/scene/PlayerWallAI.h"
#include "ai/scene/ShootAI.h"
#include "kickscene/scene/BallTrigger.h"

using namespace eng;

namespace {

class WallAndMateStatesTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        auto d = situation(KickType::FREEKICK, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = false;
        loadWith(d);
        ballRig().setKinematic(true);
    }
    Object* body(Vec3 p, bool mate, Vec3 facing = {0, 0, -1}) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(facing));
        o->getComponent<BasePlayer>()->setIsFriend(mate);
        (mate ? session().teamMates : session().enemeys).push_back(o);
        return o;
    }
    void ballAt(Vec3 p, Vec3 v = {}) {
        ballRig().setPosition(p);
        ballObj().transform().setPosition(p);
        ballRig().setKinematic(false);
        ballRig().setVelocity(v);
    }
    BallTrigger& trigger(Object* o) { return *o->getComponent<BasePlayer>()->triggers.front().get(); }
    template <class T>
    static bool has(Object* o) {
        return o->getComponent<T>() != nullptr;
    }
};

TEST_F(WallAndMateStatesTest, WallFigureWaitsForTheKickAndShowsPainOnce) {
    Object* a = body({-0.5f, 0, 40}, false);
    Object* b = body({0.5f, 0, 40}, false);
    auto* wa = a->addComponent<PlayerWallAI>();
    b->addComponent<PlayerWallAI>();
    session().teamMates = {Object::create("kicker"), Object::create("mate")};
    h.runFor(2);
    EXPECT_TRUE(has<PlayerWallAI>(a));  // nothing before the kick, whatever the ball does
    EXPECT_LT(a->getComponent<Rigidbody>()->velocity().y, 0.1f);
    // A face-height touch by a ball coming back: one pain reaction.
    session().shooted = true;
    ballAt(a->transform().position() + Vec3(0, PlayerWallAI::FACE_HEIGHT, -0.3f), {0, 0, -5});
    ASSERT_TRUE(wa->isFaceHit());
    trigger(a).onHitBallHandler.call(trigger(a), TouchPoint::HIGH);
    EXPECT_TRUE(session().hitPlayer);
    EXPECT_EQ(session().lastHitBallPlayer.get(), a);
    h.runFor(0.2f);
    EXPECT_TRUE(has<PainAI>(a));
    EXPECT_TRUE(session().havePain);
    // The second figure's face-height touch in the same attempt shows none.
    ballAt(b->transform().position() + Vec3(0, PlayerWallAI::FACE_HEIGHT, -0.3f), {0, 0, -5});
    trigger(b).onHitBallHandler.call(trigger(b), TouchPoint::HIGH);
    h.runFor(0.2f);
    EXPECT_FALSE(has<PainAI>(b));
    // The figures go on in open play (two team-mates: the ordinary opponent).
    EXPECT_TRUE(h.runUntil([&] { return has<EnemeyPlayerAI>(b); }, 2));
    EXPECT_FALSE(has<EnemeyPlayerWallJumpedAI>(b));
}

TEST_F(WallAndMateStatesTest, WallTouchesAfterTheEndOrTheHandOverChangeNothing) {
    Object* a = body({0, 0, 40}, false);
    auto* w = a->addComponent<PlayerWallAI>();
    h.step();
    session().shooted = true;
    session().setIsWin(true);
    trigger(a).onHitBallHandler.call(trigger(a), TouchPoint::LOW);
    EXPECT_FALSE(session().hitPlayer);
    // A pain reaction due after the figure has joined open play does not happen.
    GameSession::instance->_isWin = false;
    ballAt(a->transform().position() + Vec3(0, PlayerWallAI::FACE_HEIGHT, -0.3f), {0, 0, -5});
    w->_aiChange = true;
    w->setPainAI();
    h.step();
    EXPECT_FALSE(has<PainAI>(a));
    EXPECT_FALSE(session().havePain);
    // With the kicker alone the figures continue as the wall-jumped opponent.
    Object* c = body({3, 0, 40}, false);
    auto* wc = c->addComponent<PlayerWallAI>();
    session().teamMates = {Object::create("kicker")};
    h.step();
    wc->goTarget();
    h.step();
    EXPECT_TRUE(has<EnemeyPlayerWallJumpedAI>(c));
}

TEST_F(WallAndMateStatesTest, PostDefenderReactsAtOnceToANearBall) {
    Object* p = body({3.9f, 0, 49.6f}, false);
    p->addComponent<PlayerStandNearPostAI>();
    ballAt({0, 0.11f, 30});
    session().shooted = true;
    h.step(3);
    EXPECT_TRUE(has<PlayerStandNearPostAI>(p));
    ballAt({2, 0.11f, 47});
    h.step(2);
    ASSERT_TRUE(has<EnemeyPlayerAI>(p));
    EXPECT_FLOAT_EQ(p->getComponent<EnemeyPlayerAI>()->reactTimeMultiper, 0.65f);
}

TEST_F(WallAndMateStatesTest, TeamMateTakesTheBallByTheLevelsRules) {
    // Shot levels: a touch just after the kick, the ball barely moved, is the kicker's own.
    ballAt({10, 0.11f, 20});
    ballRig().setKinematic(true);
    // Close enough to the goal to shoot at once rather than dribble.
    Object* m = body({0, 0, 45}, true, {0, 0, 1});
    auto* f = m->addComponent<FriendPlayerAI>();
    session().shooted = true;
    h.step();
    ballAt(m->transform().position() + Vec3(0, 0.3f, 0.4f));
    ball().reset();
    f->onHitBallTrigger(trigger(m), TouchPoint::LOW);
    EXPECT_FALSE(f->_hitTrigger);
    // Later it is his: he holds it for the user's next kick, which pauses every other body.
    ballAt({10, 0.11f, 20});
    ballRig().setKinematic(true);
    h.runFor(0.9f);
    ASSERT_TRUE(has<FriendPlayerAI>(m));
    session().shooted = true;
    ballAt(m->transform().position() + Vec3(0, 0.3f, 0.4f));
    f->onHitBallTrigger(trigger(m), TouchPoint::LOW);
    EXPECT_TRUE(f->_hitTrigger);
    EXPECT_EQ(session().HoldingBallTeamMate(), m);
    EXPECT_FALSE(session().shooted);
    // A second touch (the trigger's stay) changes nothing.
    const int passes = session().passNum;
    f->onHitBallTrigger(trigger(m), TouchPoint::LOW);
    EXPECT_EQ(session().passNum, passes);
    h.step();
    EXPECT_TRUE(has<ShootAI>(m));
}

TEST_F(WallAndMateStatesTest, ForwardRunAndDestinationRun) {
    // A runner whose start would be off the screen stays where he was put and plays on at once.
    session().shooted = true;
    Object* far = body({40, 0, 30}, true);
    far->addComponent<FriendPlayerMoveForwardAI>();
    h.step(2);
    ASSERT_TRUE(has<FriendPlayerAI>(far));
    EXPECT_FLOAT_EQ(far->getComponent<FriendPlayerAI>()->reactTime, 0);
    EXPECT_NEAR(far->transform().position().x, 40, 1e-3f);
    // A dragged destination is taken once the kick is on; the run is given up with the ball within 7 m.
    ballAt({10, 0.11f, 15});
    ballRig().setKinematic(true);
    Object* m = body({-6, 0, 35}, true, {0, 0, 1});
    m->addComponent<FriendPlayerAI>();
    h.step();
    session().shooted = false;
    auto* checker = m->addComponent<PlayerRunDestinationAIChecker>();
    checker->endPos = {-6, 0, 45};
    h.step();
    EXPECT_FALSE(has<PlayerRunDestinationAIChecker>(m));  // no kick under way: removed, no effect
    EXPECT_FALSE(has<FriendRunDestinationAI>(m));
    session().shooted = true;
    h.step(2);
    ASSERT_TRUE(has<FriendPlayerAI>(m));
    m->addComponent<PlayerRunDestinationAIChecker>()->endPos = {-6, 0, 45};
    h.step(2);
    ASSERT_TRUE(has<FriendRunDestinationAI>(m));
    h.runFor(0.5f);
    EXPECT_GT(m->transform().position().z, 35.2f);  // on his way
    ballAt({-5, 0.11f, m->transform().position().z + 3});
    h.step(2);
    EXPECT_FALSE(has<FriendRunDestinationAI>(m));
}

}  // namespace
