// The pass receiver: which touches count, the target's control of the ball
// (the win, the nudge by the ball's height, the rest after it), another
// team-mate taking the ball for the next kick, the freeze while the user
// aims, and the jump window for a ball passing just over a head.
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/GetPassBallAI.h"
#include "ai/scene/ShootAI.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/BallTrigger.h"

using namespace eng;

namespace {

class PassReceiveTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        auto d = situation(KickType::PASS, CamType::FORWARD, {0, 0, 0.8f});
        d->haveKeeper = false;
        loadWith(d);
        ballRig().setKinematic(true);
        session().shooted = true;
    }
    GetPassBallAI* receiver(Vec3 p, bool target, Vec3 facing = {0, 0, -1}) {
        Object* o = Templates::instantiate("prefabs/Player");
        o->transform().setPositionAndRotation(p, Quat::lookRotation(facing));
        ai::rigOf(*o)->setPosition(p);
        o->getComponent<BasePlayer>()->setIsFriend(true);
        if (target) o->addComponent<TargetPlayerFlag>();
        session().teamMates.push_back(o);
        auto* r = o->addComponent<GetPassBallAI>();
        h.step();
        return r;
    }
    void ballAt(Vec3 p, Vec3 v = {}) {
        ballRig().setKinematic(false);
        ballRig().setPosition(p);
        ballObj().transform().setPosition(p);
        ballRig().setVelocity(v);
    }
    static void touch(GetPassBallAI* r, TouchPoint tp = TouchPoint::MIDDLE) {
        BallTrigger& t = *r->getComponent<BasePlayer>()->triggers.front().get();
        t.onHitBallHandler.call(t, tp);
    }
};

TEST_F(PassReceiveTest, TheTargetControlsTheBallWinsAndNudgesItOnByItsHeight) {
    struct Case {
        float ballY, expectSpeed;  // m, m/s
    } cases[] = {{0, 1.5f}, {0.5f, 1.25f}, {1, 1}, {2.5f, 1}};
    for (const Case& c : cases) {
        session().setIsWin(false);
        session().winTime = 0;
        GetPassBallAI* r = receiver({2, 0, 30}, true);
        Object* me = &r->object();
        // A touch in the first 0.1 s is not taken.
        ballAt(me->transform().position() + Vec3(0, c.ballY, -0.4f), {0, -1, 6});
        touch(r);
        EXPECT_FALSE(session().isWin()) << c.ballY;
        h.runFor(GetPassBallAI::IGNORE_TOUCH_TIME + 0.02f);
        ballAt(me->transform().position() + Vec3(0.3f, c.ballY, -0.4f), {0, -1, 6});
        touch(r);
        EXPECT_TRUE(session().isWin()) << c.ballY;
        EXPECT_GT(session().winTime, 0);
        EXPECT_EQ(session().lastHitBallPlayer.get(), me);
        // Nudged on away from him, slowly, with a tenth of its drop.
        const Vec3 v = ballRig().velocity();
        EXPECT_NEAR(ai::flat(v).magnitude(), c.expectSpeed, 1e-3f) << c.ballY;
        EXPECT_NEAR(v.y, -0.1f, 1e-3f);
        EXPECT_GT(Vec3::dot(ai::flat(v), ai::flatDir(me->transform().position(), ballObj().transform().position())), 0);
        // Later touches change nothing; he rests a moment after his control.
        h.runFor(0.05f);
        ballRig().setVelocity({0, 0, 9});
        touch(r);
        EXPECT_EQ(ballRig().velocity().z, 9);
        EXPECT_TRUE(h.runUntil([&] { return me->getComponent<PlayerRestAI>() != nullptr; }, 0.3f));
        Object::destroy(me);
        session().teamMates.clear();
        h.step();
    }
}

TEST_F(PassReceiveTest, AnotherTeamMateTakesTheBallForTheNextKickAndTheOthersFreeze) {
    GetPassBallAI* target = receiver({6, 0, 35}, true);
    GetPassBallAI* other = receiver({-2, 0, 25}, false);
    Object* o = &other->object();
    h.runFor(0.2f);
    session().shootDir = Vec3(0, 0, 1);
    ballAt(o->transform().position() + Vec3(0, 2.1f, -0.3f), {0, 0, 7});
    touch(other, TouchPoint::TOP);
    EXPECT_FALSE(session().isWin());
    EXPECT_EQ(session().HoldingBallTeamMate(), o);
    EXPECT_EQ(session().lastHitBallPlayer.get(), o);
    EXPECT_TRUE(session().usingHead);
    EXPECT_FALSE(session().shooted);  // the shot is over: the user kicks again from him
    EXPECT_NEAR(session().lastBallVel.z, 7, 1e-3f);
    h.step();
    ASSERT_NE(o->getComponent<ShootAI>(), nullptr);
    EXPECT_EQ(o->getComponent<ShootAI>()->touchPoint, TouchPoint::TOP);
    // The target stands frozen while the user aims, and runs on with his old speed afterwards.
    Rigidbody* rb = ai::rigOf(target->object());
    EXPECT_TRUE(rb->isKinematic());
    session().shooted = true;
    h.step();
    EXPECT_FALSE(rb->isKinematic());
}

TEST_F(PassReceiveTest, ATeamMateJumpsOnlyForABallAboutToPassJustOverHisHead) {
    GetPassBallAI* r = receiver({0, 0, 30}, false);
    GetPassBallAI* t = receiver({6, 0, 30}, true);
    const float g = ball().realGravity();
    struct Case {
        const char* name;
        float dist;   // m in front of him, horizontally
        float over;   // m the ball will pass over his head
        float speed;  // m/s towards him
        float offAngle;
        bool target;
        bool jumps;
    } cases[] = {
        {"half a metre over, soon", 3, 0.5f, 10, 0, false, true},
        {"just above the head", 3, 0.1f, 10, 0, false, false},
        {"too high", 3, 1.7f, 10, 0, false, false},
        {"too far", 4.5f, 0.5f, 10, 0, false, false},
        {"too late", 3, 0.5f, 3, 0, false, false},
        {"off line", 3, 0.5f, 10, 20, false, false},
        {"going away", 3, 0.5f, -10, 0, false, false},
        {"the target", 3, 0.5f, 10, 0, true, false},
    };
    for (const Case& c : cases) {
        GetPassBallAI* who = c.target ? t : r;
        Object& me = who->object();
        const Vec3 p = me.transform().position();
        const float tArr = c.dist / std::abs(c.speed);
        // Level with the height it will pass at: rising just enough to make up for the drop.
        const float y = p.y + who->_playerTall + c.over;
        const Vec3 dir = ai::yaw(c.offAngle) * Vec3(0, 0, 1);
        const Vec3 start = p - Vec3(0, 0, c.dist);
        ballAt({start.x, y, start.z}, dir * c.speed + Vec3(0, 0.5f * g * tArr, 0));
        me.getComponent<APlayer>()->ground = true;
        EXPECT_EQ(who->checkNeedJump(), c.jumps) << c.name;
        if (c.jumps) {
            EXPECT_GT(ai::rigOf(me)->velocity().y, 1.4f) << c.name;
        }
        ai::rigOf(me)->setVelocity({});
    }
    // A ball straight above him gives no time of arrival.
    ballAt(r->object().transform().position() + Vec3(0, 2.5f, 0), {0, 1, 0});
    EXPECT_FALSE(r->checkNeedJump());
}

}  // namespace
