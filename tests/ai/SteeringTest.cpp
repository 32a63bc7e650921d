// Steering, the ball's flight prediction and the ball chase.
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include "../kickscene/KickFixture.h"
#include "ai/PlayerMove.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/ChaseBallControler.h"
#include "core/GameConfig.h"
#include "kickscene/scene/MovePredict.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

class SteeringTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        loadWith(situation(KickType::FREEKICK, CamType::FORWARD));
    }
    Object* body(Vec3 at, Vec3 facing = {0, 0, 1}) {
        Object* p = Templates::instantiate("prefabs/Player");
        p->transform().setPosition(at);
        p->transform().setRotation(Quat::lookRotation(facing));
        p->getComponent<Rigidbody>()->setKinematic(true);  // the steering's velocity is read, not integrated
        h.step();
        return p;
    }
};

TEST_F(SteeringTest, ArrivalRules) {
    Object* p = body({0, 0, 0});
    auto* m = p->getComponent<PlayerMove>();
    auto* rb = p->getComponent<Rigidbody>();
    // Keeping 2 m from a target 1.5 m away: arrived at once, velocity untouched.
    rb->setVelocity({1, 0, 1});
    EXPECT_TRUE(m->moveUpdate({0, 0, 1.5f}, 5, 2));
    EXPECT_EQ(rb->velocity(), Vec3(1, 0, 1));
    // Facing away: half speed while turning by rotateSpd per call, full speed once facing.
    Object* q = body({10, 0, 0}, {0, 0, -1});
    auto* mq = q->getComponent<PlayerMove>();
    EXPECT_FALSE(mq->moveUpdate({10, 0, 20}, 5));
    EXPECT_NEAR(q->getComponent<Rigidbody>()->velocity().magnitude(), 2.5f, 1e-4f);
    EXPECT_NEAR(Vec3::angle(q->transform().forward(), {0, 0, -1}), mq->rotateSpd, 0.01f);
    for (int i = 0; i < 20; ++i) mq->moveUpdate({10, 0, 20}, 5);
    EXPECT_NEAR(q->getComponent<Rigidbody>()->velocity().magnitude(), 5.0f, 1e-4f);
    // Pre-decelerating half a metre from the target: half the top speed.
    Object* r = body({20, 0, 0});
    EXPECT_FALSE(r->getComponent<PlayerMove>()->moveUpdate({20, 0, 0.5f}, 5));
    EXPECT_NEAR(r->getComponent<Rigidbody>()->velocity().z, 2.5f, 1e-4f);
    // Stopping dead: full speed until two frames' travel would pass the target, then zero.
    Object* s = body({30, 0, 0});
    auto* ms = s->getComponent<PlayerMove>();
    float dt = Time::deltaTime();
    EXPECT_FALSE(ms->moveUpdate({30, 0, 0.3f}, 5, 0, ArriveMoveEnum::IMMDIATELY_STOP));
    EXPECT_NEAR(s->getComponent<Rigidbody>()->velocity().z, 0.3f / dt > 5 ? 5.0f : 0.3f / dt, 1e-3f);
    EXPECT_TRUE(ms->moveUpdate({30, 0, 0.1f}, 5, 0, ArriveMoveEnum::IMMDIATELY_STOP));
    EXPECT_EQ(s->getComponent<Rigidbody>()->velocity(), Vec3());
    // A zero direction turns nothing and makes no NaN.
    ms->looAtDirection({}, 90);
    EXPECT_TRUE(s->transform().rotation().eulerAngles().isFinite());
}

// The facing answer of a turn: 1 exactly when the body, after turning by at most rotateSpd, faces
// the direction within the 0.8 bar, whether the turn ended on it or was cut short.
TEST_F(SteeringTest, TurningTowardsAMoveDirectionSaysWhetherTheBodyNowFacesIt) {
    struct Case {
        float degreesOff, rotateSpd;
        float facing;
    } cases[] = {
        {0, 10, 1},      // already facing
        {0.05f, 10, 1},  // off by less than a measurable angle
        {5, 10, 1},      // within one turn
        {10, 10, 1},     // exactly one turn
        {40, 10, 1},     // cut short 30 degrees off: still within the bar
        {60, 10, 0},     // cut short 50 degrees off
        {60, 0, 0},      // no turning at all
        {180, 10, 0},    // facing away
        {30, 90, 1},     // a fast turner
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degreesOff << " degrees off, rotateSpd " << c.rotateSpd);
        Object* p = body({x += 3, 0, 0});
        auto* m = p->getComponent<PlayerMove>();
        m->rotateSpd = c.rotateSpd;
        const Vec3 dir = Quat::angleAxis(c.degreesOff, Vec3::up()) * Vec3(0, 0, 2);
        const float before = Vec3::angle(p->transform().forward(), dir);
        EXPECT_EQ(m->rotateToMoveDir(dir), c.facing);
        const float after = Vec3::angle(p->transform().forward(), dir);
        EXPECT_NEAR(after, std::max(0.0f, before - c.rotateSpd), 0.05f);
        EXPECT_EQ(Vec3::dot(p->transform().forward(), dir.normalized()) > 0.8f ? 1.0f : 0.0f, c.facing);
    }
    // A zero direction turns nothing and faces nothing.
    Object* z = body({x + 3, 0, 0});
    EXPECT_EQ(z->getComponent<PlayerMove>()->rotateToMoveDir({}), 0.0f);
}

TEST_F(SteeringTest, DropPointFollowsTheBallisticFormula) {
    struct Case {
        float y;
        Vec3 p, v;
        bool later;
    } cases[] = {{0, {0, 2, 0}, {3, 5, 10}, true},
                 {2.45f, {0, 0.5f, 0}, {0, 9, 20}, true},
                 {2.45f, {0, 0.5f, 0}, {0, 9, 20}, false},
                 {0, {1, 0.11f, 1}, {0, 0, 5}, true}};
    const float G = -GameConfig::gravity;
    for (const Case& c : cases) {
        BallDropPoint dp;
        MovePredict::getDropPoint(c.y, c.p, c.v, G, dp, c.later);
        // The time solves p.y + v.y t + G t²/2 = y.
        EXPECT_NEAR(c.p.y + c.v.y * dp.reachTime + 0.5f * G * dp.reachTime * dp.reachTime, c.y, 1e-3f);
        Vec3 h(c.v.x, 0, c.v.z);
        Vec3 hu = h.normalized();
        EXPECT_NEAR(dp.pos.x, c.p.x + c.v.x * dp.reachTime - 0.5f * hu.x * 0.02f * dp.reachTime * dp.reachTime, 1e-3f);
        EXPECT_NEAR(dp.pos.z, c.p.z + c.v.z * dp.reachTime - 0.5f * hu.z * 0.02f * dp.reachTime * dp.reachTime, 1e-3f);
        EXPECT_NEAR(dp.reachVel.y, -0.75f * (c.v.y + G * dp.reachTime), 1e-3f);
    }
    // A height the flight never reaches: now, where the ball is.
    BallDropPoint none;
    MovePredict::getDropPoint(10, {4, 1, 6}, {0, 2, 5}, G, none, true);
    EXPECT_EQ(none.reachTime, 0);
    EXPECT_NEAR(none.pos.x, 4, 1e-5f);
    EXPECT_NEAR(none.pos.z, 6, 1e-5f);
    // No gravity yet (before the kick) and no horizontal speed: no NaN.
    BallDropPoint still;
    MovePredict::getDropPoint(0, {0, 0.11f, 0}, {0, 0, 0}, 0, still, true);
    EXPECT_TRUE(still.pos.isFinite());
    EXPECT_TRUE(std::isfinite(still.reachTime));
}

TEST_F(SteeringTest, ChasersPredictWithTheirOwnHeightAndStayInFrontOfTheGoal) {
    auto* predict = ballObj().getComponent<MovePredict>();
    float shared = predict->playerTall;
    Object* small = body({0, 0, 20});
    Object* tall = Templates::instantiate("prefabs/Keeper");
    tall->transform().setPosition({3, 0, 20});
    h.step();
    ChaseBallControler a, b;
    a.init(small->getComponent<APlayer>(), &ball(), 5, RoleEnum::MIDDLE);
    b.init(tall->getComponent<APlayer>(), &ball(), 5, RoleEnum::MIDDLE);
    EXPECT_FLOAT_EQ(predict->playerTall, shared);  // the ball's predictor is left alone
    EXPECT_NEAR(a.playerTall, small->getComponent<Collider>()->bounds().size().y + 0.25f, 1e-4f);
    EXPECT_GT(b.playerTall, a.playerTall);
    kick({0, 0.5f, 10}, {0, 9, 15});
    h.step();
    BallDropPoint pa = a.point(BallDropPointType::FIRST_HIGH), pb = b.point(BallDropPointType::FIRST_HIGH);
    EXPECT_NEAR(pa.pos.y, a.playerTall, 1e-4f);
    EXPECT_NEAR(pb.pos.y, b.playerTall, 1e-4f);
    EXPECT_GT(pa.reachTime, pb.reachTime);  // the taller one meets the falling ball earlier
    // A chase target beyond the goal line is pulled back to half a metre in front of it.
    kick({0, 0.11f, GameConfig::doorPos.z - 1}, {0, 0, 15});
    Object* near = body({1, 0, GameConfig::doorPos.z - 3});
    ChaseBallControler c;
    c.init(near->getComponent<APlayer>(), &ball(), 5, RoleEnum::FORWARD);
    h.step();
    ballRig().setPosition({0, 0.11f, GameConfig::doorPos.z + 1});
    c.Update();
    EXPECT_LE(c.lastTarget().z, GameConfig::doorPos.z - 0.5f + 1e-4f);
}

}  // namespace
