// Catch or parry by speed, spin, touch point, super power, the shoe buff and
// a paused shot; and the keeper catching and parrying a real ball.
#include "engine/physics/Collider.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperHoldBallAI.h"

#include <typeinfo>

using namespace eng;

namespace {
// Facts for a ball flying level along +z against a catching strength of 20 m/s. Everything not set
// here keeps its default, so a row differs from this only in what it changes.
CatchFacts at(float speed, TouchPoint p = TouchPoint::MIDDLE) {
    CatchFacts f;
    f.ballSpd = speed;
    f.ballVelDir = {0, 0, 1};
    f.holdPoint = p;
    f.holdBallSpd = 20;
    return f;
}
}  // namespace

// The touch rows sit 0.1 m/s either side of their limits: 20 x 1.35 = 27 for a low touch and 20 x
// 1.15 = 23 for a top touch.
TEST(KeeperCatch, StrengthBySpeedSpinTouchAndBuffs) {
    struct Row {
        const char* name;
        CatchFacts f;
        bool hold;
    };
    // Rows hold their facts by value, so the variables below can be changed and pushed again
    // without altering earlier rows.
    std::vector<Row> rows = {
        {"19 m/s at the chest", at(19), true},
        {"21 m/s at the chest", at(21), false},
        {"low touch catches to 1.35 x", at(26.9f, TouchPoint::LOW), true},
        {"low touch above it", at(27.1f, TouchPoint::LOW), false},
        {"top touch catches to 1.15 x", at(22.9f, TouchPoint::TOP), true},
        {"top touch above it", at(23.1f, TouchPoint::TOP), false},
    };
    CatchFacts spin = at(17);
    spin.spinY = 5;  // 0.8 of the strength: 16
    rows.push_back({"spin 5 rad/s lowers the strength to 0.8", spin, false});
    spin.spinY = 2.5f;  // 0.9: 18
    rows.push_back({"spin 2.5 rad/s: 0.9", spin, true});
    // At twice the strength, this ball could not be held on speed alone; its mostly downward
    // direction decides the row.
    CatchFacts drop = at(40);
    drop.ballVelDir = Vec3(0, -1, 0.2f).normalized();
    rows.push_back({"a ball dropping onto the keeper counts as still", drop, true});
    // Both super power speeds are far below 20, so only the 6 m/s limit can refuse the catch.
    CatchFacts sp = at(6);
    sp.superPower = true;
    rows.push_back({"super power from 6 m/s", sp, false});
    sp.ballSpd = 5.9f;
    rows.push_back({"super power below 6 m/s", sp, true});
    // The flags set here stay on for all the buff rows below, which change speed, touch point or
    // the used-up flag in turn.
    CatchFacts buff = at(8);
    buff.matchSession = true;
    buff.keeperLoseBallShoes = true;
    rows.push_back({"shoe buff from 8 m/s", buff, false});
    buff.ballSpd = 7.9f;
    rows.push_back({"shoe buff below 8 m/s", buff, true});
    buff.holdPoint = TouchPoint::TOP;
    buff.ballSpd = 7;
    rows.push_back({"shoe buff from 7 m/s for a top touch", buff, false});
    // The facts are those of the row before, 7 m/s at a top touch; this flag alone turns the
    // refusal into a catch.
    buff.keeperLoseBuffWorked = true;
    rows.push_back({"shoe buff once per match", buff, true});
    CatchFacts paused = at(3);
    paused.shotUnderWay = false;
    rows.push_back({"no catch while the shot is paused", paused, false});
    for (const Row& r : rows) EXPECT_EQ(KeeperHoldBallAI::decide(r.f).canHold, r.hold) << r.name;
    CatchFacts b = at(8);
    b.matchSession = b.keeperLoseBallShoes = true;
    EXPECT_TRUE(KeeperHoldBallAI::decide(b).buffWorked);
    b.ballSpd = 30;  // a ball he would not have caught anyway: the buff is not used
    EXPECT_FALSE(KeeperHoldBallAI::decide(b).buffWorked);
}

class KeeperCatchScene : public KickFixture {
protected:
    // The keeper is looked up after three frames. If he is missing, the fatal assertion keeps the
    // test body from running, so the tests can use the pointer unchecked.
    void SetUp() override {
        KickFixture::SetUp();
        loadWith(situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.55f}));
        h.step(3);
        keeper = KickSceneObjects::keeper();
        ASSERT_NE(keeper, nullptr);
        // Height is dropped so that the shot's 1.25 m counts from the ground, whatever the height
        // of the keeper's own origin.
        Vec3 k = keeper->transform().position();
        keeperPos = {k.x, 0, k.z};
    }
    /** A shot straight at the keeper's chest from 15 m at speed v (it meets him at 1.25 m). */
    void shootAtKeeper(float v) {
        Vec3 from = keeperPos + Vec3(0, 1.25f, -15);
        // The flight lasts 15 / v seconds, and half of 11 times that time is the upward speed that
        // brings the ball back to its starting height. At v = 9 that is about 1.67 s and 9.2 m/s
        // upwards.
        kick(from, {0, 0.5f * 11 * 15 / v, v});
    }
    Object* keeper = nullptr;
    Vec3 keeperPos;
};

TEST_F(KeeperCatchScene, SlowShotIsCaughtAndEndsTheAttempt) {
    shootAtKeeper(9);
    bool held = h.runUntil([&] { return session().holded; }, 3);
    ASSERT_TRUE(held);
    EXPECT_TRUE(session().isLose());
    EXPECT_TRUE(ball().isHolded);
    Object* parent = ballObj().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name, "holdPoint");
    EXPECT_NE(keeper->getComponent<KeeperHoldBallAI>(), nullptr);
}

TEST_F(KeeperCatchScene, HardShotIsParriedAndPlayGoesOn) {
    shootAtKeeper(38);
    // The ball needs about 0.4 s for 15 m at 38 m/s, so the rest of the second shows that no late
    // catch follows.
    h.runFor(1.0f);
    EXPECT_FALSE(session().holded);
    // Proves that the ball did touch him; without it a shot that missed would pass the other
    // checks.
    EXPECT_TRUE(session().hitKeeper);
    EXPECT_FALSE(ball().isHolded);
    EXPECT_EQ(ballObj().parent(), nullptr);
}
