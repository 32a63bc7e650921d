// The AI state framework and the field-player body.
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Layers.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/BaseAI.h"
#include "ai/scene/BasePlayer.h"
#include "kickscene/scene/SimpleAni.h"

using namespace eng;

namespace {

int g_nextStarts = 0;
/** What the first state saw and made (it is gone by the time the test looks). */
Weak<BaseAI> g_made;
bool g_ranAfter = false;

struct NextAI : BaseAI {
    int startValue = 0;
    int seenAtStart = -1;
    bool hadBallAtCreation = false;
    void awake() override {
        BaseAI::awake();
        hadBallAtCreation = ball() != nullptr;
    }
    void start() override {
        seenAtStart = startValue;
        ++g_nextStarts;
    }
};

struct FirstAI : BaseAI {
    int hand = 0;  ///< how many hand-overs to make in its next update
    void update() override {
        for (int i = 0; i < hand; ++i) {
            NextAI* made = setAI<NextAI>();
            made->startValue = 7;
            g_made = made;
        }
        if (hand > 0) g_ranAfter = true;  // the old state's code goes on to the end of the call
        hand = 0;
    }
};

class AIFrameworkTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        loadWith(situation(KickType::FREEKICK, CamType::FORWARD));
        g_nextStarts = 0;
        g_made.reset();
        g_ranAfter = false;
    }
    Object* body() {
        Object* p = Templates::instantiate("prefabs/Player");
        p->transform().setPosition({8, 0, 10});
        auto* rb = p->getComponent<Rigidbody>();
        rb->setKinematic(true);  // the test sets its speed directly
        return p;
    }
    int liveStates(Object* o) { return static_cast<int>(o->getComponents<BaseAI>().size()); }
};

TEST_F(AIFrameworkTest, ReplacingAStateLeavesOneLiveStateThatStartsNextFrame) {
    Object* p = body();
    auto* a = p->addComponent<FirstAI>();
    h.step();
    a->hand = 1;
    h.step();
    auto* made = dynamic_cast<NextAI*>(g_made.get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(g_ranAfter);
    EXPECT_TRUE(made->hadBallAtCreation);  // its creation hook ran inside the call
    EXPECT_EQ(liveStates(p), 1);
    EXPECT_EQ(p->getComponent<BaseAI>(), made);
    EXPECT_EQ(g_nextStarts, 0);
    h.step();
    EXPECT_EQ(g_nextStarts, 1);
    EXPECT_EQ(p->getComponent<NextAI>()->seenAtStart, 7);  // fields set before its first frame
}

TEST_F(AIFrameworkTest, ReplacingTwiceInOneFrameKeepsTheLaterStateWithAWarning) {
    Object* p = body();
    auto* a = p->addComponent<FirstAI>();
    h.step();
    Log::Capture log;
    a->hand = 2;
    h.step();
    EXPECT_TRUE(log.hasWarning("replaced twice"));
    EXPECT_EQ(liveStates(p), 1);
    h.step();
    EXPECT_EQ(g_nextStarts, 1);
    EXPECT_EQ(p->getComponent<BaseAI>(), g_made.get());
}

TEST_F(AIFrameworkTest, DelaysRunOnShotTimeAndDieWithTheirState) {
    Object* p = body();
    auto* a = p->addComponent<FirstAI>();
    h.step();
    int runs = 0;
    a->delayTo([&] { ++runs; }, 0.5f);
    h.runFor(1.0f);
    EXPECT_EQ(runs, 0);  // no shot under way: no time passes
    session().shooted = true;
    h.runFor(0.4f);
    EXPECT_EQ(runs, 0);
    h.runFor(0.2f);
    EXPECT_EQ(runs, 1);
    a->delayTo([&] { ++runs; }, 0);  // none or negative: at once
    EXPECT_EQ(runs, 2);
    a->delayTo([&] { ++runs; }, 0.3f);
    a->hand = 1;
    h.runFor(1.0f);
    EXPECT_EQ(runs, 2);  // its state was replaced first
}

TEST_F(AIFrameworkTest, BodyChoosesRunStandAndJumpFromItsMotion) {
    Object* p = body();
    auto* b = p->getComponent<BasePlayer>();
    auto* rb = p->getComponent<Rigidbody>();
    auto* ani = p->find("body")->getComponent<SimpleAni>();
    h.step();
    std::string stand = "stand" + std::to_string(b->standDex);
    struct Case {
        Vec3 v;
        bool ground;
        std::string clip;
    } cases[] = {{{1.2f, 0, 0}, true, stand},
                 {{1.21f, 0, 0}, true, "run"},
                 {{0, 0, 0}, true, stand},
                 {{0, 0.9f, 0}, false, stand},
                 {{0, 1.1f, 0}, false, "jump"}};
    for (const Case& c : cases) {
        rb->setVelocity(c.v);
        b->ground = c.ground;
        h.step();
        EXPECT_EQ(ani->currentAniName(), c.clip) << c.v.x << "," << c.v.y;
    }
    // Running every frame keeps the clip going; a frame of standing restarts it.
    b->ground = true;
    rb->setVelocity({4, 0, 0});
    h.step();
    h.step(3, 0.06f);
    int frame = ani->currentFrame();
    EXPECT_GT(frame, 0);
    h.step();
    EXPECT_GE(ani->currentFrame(), frame);
    rb->setVelocity({});
    h.step();
    rb->setVelocity({4, 0, 0});
    h.step();
    EXPECT_EQ(ani->currentFrame(), 0);
    b->keepAlert = true;
    rb->setVelocity({});
    h.step();
    EXPECT_EQ(ani->currentAniName(), "alert");
}

TEST_F(AIFrameworkTest, BallControlPosesAndReactions) {
    Object* p = body();
    auto* b = p->getComponent<BasePlayer>();
    auto* ani = p->find("body")->getComponent<SimpleAni>();
    h.step();
    Quat before = p->transform().rotation();
    Quat q = Quat::euler(0, 90, 0);
    b->stopBall(TouchPoint::LOW, q);
    EXPECT_EQ(ani->currentAniName(), "stopBall_low");
    EXPECT_TRUE(Quat::angle(p->transform().rotation(), before) < 0.01f);
    EXPECT_TRUE(b->disableAni);
    b->stopBall(TouchPoint::TOP, q);
    EXPECT_EQ(ani->currentAniName(), "stopBall_top");
    EXPECT_TRUE(Quat::angle(p->transform().rotation(), q) < 0.01f);
    // Disappointment does nothing once a state owns the animator.
    b->disapoint();
    EXPECT_EQ(ani->currentAniName(), "stopBall_top");
    b->disableAni = false;
    b->disapoint();
    EXPECT_TRUE(b->disableAni);
    EXPECT_FALSE(b->canRotate);
    std::string c = ani->currentAniName();
    EXPECT_TRUE(c.rfind("disapoint", 0) == 0 || c.rfind("stand", 0) == 0) << c;
    // The side sets the physics layer.
    b->setIsFriend(true);
    EXPECT_EQ(Layers::layerToName(p->layer), "friend");
    b->setIsFriend(false);
    EXPECT_EQ(Layers::layerToName(p->layer), "enemey");
    b->toogleBallTriggers(false);
    EXPECT_FALSE(p->find("triggers")->activeSelf());
}

}  // namespace
