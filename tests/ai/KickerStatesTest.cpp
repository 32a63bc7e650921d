// The user's kicker: the kick clip table and its release moments, the
// touch heights of a ball met, the incoming ball's start, when a run-up may
// end in a dribble, and the set-piece taker's place.
#include "engine/core/Templates.h"

#include "../kickscene/KickFixture.h"
#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DirectShootAI.h"
#include "ai/scene/FreeKickAI.h"
#include "ai/scene/RunToShootAI.h"
#include "ai/scene/ShootAI.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/Mannequin.h"

#include <cmath>

using namespace eng;

namespace {

class KickerStatesTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        auto d = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.5f});
        d->haveKeeper = false;
        loadWith(d);
        ballRig().setKinematic(true);
    }
    /** A friendly body at p facing +z, its rigid body still. */
    Object* body(Vec3 p, Vec3 facing = {0, 0, 1}) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(facing));
        o->getComponent<BasePlayer>()->setIsFriend(true);
        o->getComponent<Rigidbody>()->setKinematic(true);
        return o;
    }
    template <class T>
    T* state(Object* o) {
        T* s = o->addComponent<T>();
        return s;
    }
    void ballAt(Vec3 p) {
        ballRig().setPosition(p);
        ballObj().transform().setPosition(p);
    }
};

TEST_F(KickerStatesTest, KickClipTableAndReleaseMoments) {
    struct Case {
        TouchPoint touch;
        float power;
        Vec2 contact;
        float ballHeight;
        float aimTurn;  // degrees between the arrival direction and the aim
        const char* clip;
        float release;
    } cases[] = {
        {TouchPoint::LOW, 0.8f, {0.5f, 0}, 0.11f, 0, "shoot_free", ShootAI::RELEASE_CURVE},
        {TouchPoint::LOW, 0.8f, {-0.4f, -0.2f}, 0.11f, 0, "shoot_free", ShootAI::RELEASE_CURVE},
        {TouchPoint::LOW, 0.3f, {0, -0.5f}, 0.11f, 0, "shoot_low", ShootAI::RELEASE_LOW},
        {TouchPoint::LOW, 0.3f, {0, -0.2f}, 0.11f, 0, "shoot_light", ShootAI::RELEASE_NORMAL},
        {TouchPoint::LOW, 0.8f, {0.2f, 0.1f}, 0.11f, 0, "shoot_low", ShootAI::RELEASE_LOW},
        {TouchPoint::MIDDLE, 0.5f, {0, 0}, 0.6f, 160, "shoot_heel", ShootAI::RELEASE_NORMAL},
        {TouchPoint::MIDDLE, 0.5f, {0, 0}, 0.7f, 160, "shoot_middle", ShootAI::RELEASE_NORMAL},
        {TouchPoint::LOW, 0.5f, {0, 0}, 0.3f, 155, "shoot_heel", ShootAI::RELEASE_NORMAL},
        {TouchPoint::HIGH, 0.5f, {0, 0}, 1.3f, 0, "shoot_tall", ShootAI::RELEASE_NORMAL},
        {TouchPoint::TOP, 0.5f, {0, 0}, 1.8f, 0, "shoot_top", ShootAI::RELEASE_NORMAL},
        {TouchPoint::TOP, 0.5f, {0, 0}, 1.8f, 180, "shoot_daogua", ShootAI::RELEASE_NORMAL},
    };
    for (const Case& c : cases) {
        Object* o = body({0, 0, 20});
        ballAt({0, c.ballHeight, 20.5f});  // in front of him
        auto* k = state<ShootAI>(o);
        k->touchPoint = c.touch;
        session().powerPercent = c.power;
        session().touchPoint = c.contact;
        session().shootDir = ai::yaw(c.aimTurn) * Vec3::forward();
        EXPECT_EQ(k->getShootAniName(), c.clip) << c.clip << " " << c.aimTurn;
        k->_shootAniName = k->getShootAniName();
        EXPECT_FLOAT_EQ(k->getShootTime(), c.release) << c.clip;
        Object::destroy(o);
    }
    // Kicks to the body's left are mirrored (the clips are authored with the right foot).
    Object* o = body({0, 0, 20});
    auto* k = state<ShootAI>(o);
    session().shootDir = Vec3(-1, 0, 1).normalized();
    EXPECT_EQ(k->getShootAniScaleX(), -1);
    session().shootDir = Vec3(1, 0, 1).normalized();
    EXPECT_EQ(k->getShootAniScaleX(), 1);
    EXPECT_EQ(ShootAI::shootTypeOf("shoot_daogua"), SHOOT_TYPE::BICYCLE);
    EXPECT_EQ(ShootAI::shootTypeOf("shoot_heel"), SHOOT_TYPE::HEEL);
    EXPECT_EQ(ShootAI::shootTypeOf("shoot_top"), SHOOT_TYPE::HEAD);
    EXPECT_EQ(ShootAI::shootTypeOf("shoot_light"), SHOOT_TYPE::NORMAL);
}

TEST_F(KickerStatesTest, TouchHeightsOfABallMet) {
    struct Case {
        float share;  // ball height over the body's height
        TouchPoint runUp, firstTime;
    } cases[] = {
        {0.2f, TouchPoint::LOW, TouchPoint::LOW},
        {0.3f, TouchPoint::LOW, TouchPoint::MIDDLE},
        {0.55f, TouchPoint::MIDDLE, TouchPoint::HIGH},
        {0.7f, TouchPoint::HIGH, TouchPoint::HIGH},
    };
    for (const Case& c : cases) {
        Object* o = body({0, 0, 20});
        auto* run = state<RunToShootAI>(o);
        auto* first = body({2, 0, 20})->addComponent<DirectShootAI>();
        ballAt({0, c.share * Mannequin::PLAYER_HEIGHT, 20.5f});
        EXPECT_EQ(run->getTouchPoint(), c.runUp) << c.share;
        EXPECT_EQ(first->getTouchPoint(), c.firstTime) << c.share;
        Object::destroy(o);
        Object::destroy(&first->object());
        h.step();
    }
}

TEST_F(KickerStatesTest, IncomingBallNeverStartsByTheGoal) {
    const Vec3 goal = GameConfig::doorPos;
    const Vec3 from(0, 0.11f, goal.z - 8);
    const Vec3 g = ai::flatDir(from, goal);
    for (int seed = 0; seed < 40; ++seed) {
        Randomor r(seed);
        Vec3 s = RunToShootAI::fakeBallStart(r, from, g, 0.3f, goal.x, goal.z);
        EXPECT_LE(s.z, goal.z - 5 + 1e-3f) << seed;
        float dis = ai::flat(s - from).magnitude();
        if (std::fabs(s.z - from.z) < 1e-3f)  // moved beside the ball: 9 to 11 m
            EXPECT_TRUE(dis >= RunToShootAI::MIN_MOVED - 1e-3f && dis <= RunToShootAI::MAX_MOVED + 1e-3f) << dis;
        else
            EXPECT_TRUE(dis >= RunToShootAI::MIN_FROM - 1e-3f && dis <= RunToShootAI::MAX_FROM + 1e-3f) << dis;
    }
    // The same seed gives the same start (a retried chance repeats its run-up).
    Randomor a(7), b(7);
    EXPECT_LT(Vec3::distance(RunToShootAI::fakeBallStart(a, from, g, -0.2f, 0, goal.z),
                             RunToShootAI::fakeBallStart(b, from, g, -0.2f, 0, goal.z)),
              1e-5f);
}

TEST_F(KickerStatesTest, RunUpEndsInADribbleOnlyWhenTheWayIsFree) {
    Object* o = body({0, 0, 20});
    auto* run = state<RunToShootAI>(o);
    ballAt({0, 0.11f, 20.5f});
    session().teamMates = {o};
    EXPECT_TRUE(run->checkCanDribble(TouchPoint::LOW));
    // An opponent 6 m ahead within 30 degrees of his facing blocks it; one at 8 m does not.
    Object* e = Templates::instantiate("prefabs/Player");
    e->getComponent<Rigidbody>()->setKinematic(true);
    session().enemeys = {e};
    if (GameStatus* g = GameStatus::instance.get()) Object::destroy(&g->object());
    auto* gs = Object::create("GameStatus")->addComponent<GameStatus>();
    h.step();
    for (auto [dis, blocked] : {std::pair{6.0f, true}, std::pair{8.0f, false}}) {
        e->transform().setPosition(Vec3(0, 0, 20) + ai::yaw(30) * Vec3::forward() * dis);
        EXPECT_EQ(run->checkCanDribble(TouchPoint::LOW), !blocked) << dis;
    }
    (void)gs;
    // With a team-mate on the pitch, or in training, always a shot.
    session().enemeys.clear();
    session().teamMates = {o, e};
    EXPECT_FALSE(run->checkCanDribble(TouchPoint::LOW));
    session().teamMates = {o};
    AttemptSession::current().mode = GameMode::ACADEMY;
    EXPECT_FALSE(run->checkCanDribble(TouchPoint::LOW));
    AttemptSession::current().mode = GameMode::LEAGUE;
}

TEST_F(KickerStatesTest, SetPieceTakerStaysInsideTheView) {
    auto d = situation(KickType::FREEKICK, CamType::FORWARD, {0.9f, 0, 0.5f});
    d->haveKeeper = false;
    withPeople = true;
    loadWith(d);
    h.step(2);
    Object* k = session().teamMates.front().get();
    ASSERT_NE(k->getComponent<FreeKickAI>(), nullptr);
    auto* taker = k->getComponent<FreeKickAI>();
    ACam* cam = InitScene::instance->enableCam.get();
    // Aiming hard across the goal puts his spot beyond the view's side: he stands 0.3 m inside it.
    taker->shootDir = Vec3(1, 0, -0.2f);
    taker->updatePos(0);
    Vec3 p = k->transform().position();
    EXPECT_LE(p.x, cam->getMaxX(p.z) - FreeKickAI::EDGE_MARGIN + 1e-3f);
    EXPECT_GE(p.x, cam->getMinX(p.z) + FreeKickAI::EDGE_MARGIN - 1e-3f);
    // Normally he stands 4 m behind the ball, opposite the aim.
    taker->shootDir = Vec3(0, 0, -1);
    taker->updatePos(0);
    EXPECT_NEAR(Vec3::distance(ai::flat(k->transform().position()), ai::flat(ballObj().transform().position())),
                GameConfig::freekickDis, 1e-3f);
    // A curled shot moves him 40 degrees round.
    session().touchPoint = {0.6f, 0};
    taker->setPosForCurveShot();
    Vec3 off = ai::flat(k->transform().position() - ballObj().transform().position());
    EXPECT_NEAR(Vec3::angle(off, Vec3(0, 0, -1)), FreeKickAI::CURVE_TURN, 0.5f);
    EXPECT_TRUE(taker->_shooting);
}

}  // namespace
