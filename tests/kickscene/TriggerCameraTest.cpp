// Ball triggers and their height bands, the scene look-ups, and the five
// gameplay cameras' view ratios, bounds and ball spots.
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include "KickFixture.h"
#include "core/GameConfig.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/Mannequin.h"

#include <cmath>

using namespace eng;

namespace {

class TriggerCameraTest : public KickFixture {};

TEST_F(TriggerCameraTest, TouchBandsAreStrictAndHandlersMayComeAndGo) {
    loadWith(situation(KickType::FREEKICK, CamType::FORWARD));
    Object* p = Templates::instantiate("prefabs/Player");
    p->transform().setPosition({10, 0, 10});
    auto* t = p->find("triggers")->getComponentInChildren<BallTrigger>();
    ASSERT_NE(t, nullptr);
    struct Case {
        float y;
        TouchPoint band;
    } cases[] = {{0.2f, TouchPoint::LOW},    {Mannequin::MIDDLE_BAND, TouchPoint::LOW},
                 {0.8f, TouchPoint::MIDDLE}, {Mannequin::HIGH_BAND, TouchPoint::MIDDLE},
                 {1.4f, TouchPoint::HIGH},   {Mannequin::TOP_BAND, TouchPoint::HIGH},
                 {2.0f, TouchPoint::TOP}};
    for (const Case& c : cases) {
        ballObj().transform().setPosition({10, c.y, 10});
        EXPECT_EQ(t->getTouchPoint(ballObj().transform()), c.band) << c.y;
    }
    // A handler that unsubscribes does not stop the next; one added meanwhile waits for the next touch.
    std::vector<std::string> calls;
    int first = 0;
    first = t->onHitBallHandler.add([&](BallTrigger&, TouchPoint) {
        calls.push_back("first");
        t->onHitBallHandler.remove(first);
        t->onHitBallHandler.add([&](BallTrigger&, TouchPoint) { calls.push_back("late"); });
    });
    t->onHitBallHandler.add([&](BallTrigger&, TouchPoint) { calls.push_back("second"); });
    t->onTriggerEnter(*ballObj().getComponent<Collider>());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    t->onTriggerEnter(*ballObj().getComponent<Collider>());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "late"}));
    // Only the ball counts.
    Object* other = Object::create("stone");
    auto* oc = other->addComponent<SphereCollider>();
    t->onTriggerEnter(*oc);
    EXPECT_EQ(calls.size(), 4u);
    // The real ball flying through the body's trigger reaches the handlers through the physics.
    int touches = 0;
    TouchPoint band = TouchPoint::TOP;
    t->onHitBallHandler.add([&](BallTrigger&, TouchPoint b) {
        if (touches++ == 0) band = b;  // the first touch, before the ball drops off the body
    });
    kick({10, 0.9f, 6}, {0, 2.4f, 8});  // about 0.9 m up when it reaches the body
    h.runFor(1.0f);
    EXPECT_GE(touches, 1);
    EXPECT_EQ(band, TouchPoint::MIDDLE);
}

TEST_F(TriggerCameraTest, LookupsAreCachedPerSceneAndAMissingKeeperIsNotSoughtAgain) {
    loadWith(situation(KickType::FREEKICK, CamType::FORWARD));
    Object* b1 = KickSceneObjects::ball();
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(KickSceneObjects::door()->name, "door");
    Object::destroy(KickSceneObjects::keeper());
    h.step();
    KickSceneObjects::clear();
    EXPECT_EQ(KickSceneObjects::keeper(), nullptr);
    Object* late = Object::create("keeper2");
    late->tag = "keeper";
    EXPECT_EQ(KickSceneObjects::keeper(), nullptr);  // not looked for a second time
    h.loadScene("KickScene");
    h.step();
    EXPECT_NE(KickSceneObjects::ball(), nullptr);
    EXPECT_NE(KickSceneObjects::keeper(), nullptr);  // a new scene looks afresh
}

TEST_F(TriggerCameraTest, RatioOriginAndBallSpotsOfEachCamera) {
    const Vec3 g = GameConfig::doorPos;
    struct Case {
        CamType cam;
        KickType kick;
        Vec3 origin;  // ratio (0, 0, 0); x NaN: the view centre's x
    } cases[] = {
        {CamType::FORWARD, KickType::NORMAL, {NAN, 0, g.z}},
        {CamType::LEFT_CORNOR, KickType::NORMAL, {NAN, 0, g.z}},
        {CamType::RIGHT_CORNOR, KickType::NORMAL, {NAN, 0, g.z}},
        {CamType::LEFT_SIDE, KickType::NORMAL, g},
        {CamType::RIGHT_SIDE, KickType::NORMAL, g},
    };
    for (const Case& c : cases) {
        loadWith(situation(c.kick, c.cam));
        ACam* cam = InitScene::instance->enableCam.get();
        ASSERT_NE(cam, nullptr);
        Vec3 o = cam->ratioToPos(0, 0, 0);
        float x = std::isnan(c.origin.x) ? cam->camCenterPos().x : c.origin.x;
        EXPECT_NEAR(o.x, x, 1e-3f) << static_cast<int>(c.cam);
        EXPECT_NEAR(o.z, c.origin.z, 1e-3f) << static_cast<int>(c.cam);
        // Ratio x 1 is the view's edge, ratio z 1 the far depth.
        Vec2 s = cam->screenSize();
        if (c.cam == CamType::FORWARD) {
            EXPECT_NEAR(cam->ratioToPos(1, 0, 0).x - o.x, s.x / 2, 1e-3f);
            EXPECT_NEAR(o.z - cam->ratioToPos(0, 0, 1).z, s.y, 1e-3f);
        }
    }
    // Penalty: 11 m in front of the goal centre whatever the ratio says.
    loadWith(situation(KickType::PENALTY, CamType::FORWARD, {0.7f, 0, 0.9f}));
    Vec3 b = ballObj().transform().position();
    EXPECT_NEAR(b.x, g.x, 1e-3f);
    EXPECT_NEAR(b.z, g.z - 11, 1e-3f);
    EXPECT_NEAR(b.y, 0.11f, 1e-3f);
    EXPECT_EQ(session().realBallPos, b);
    // Corners: half a metre inside the touchline and in front of the goal line, on the camera's side.
    for (CamType c : {CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR}) {
        loadWith(situation(KickType::CORNOR, c));
        Vec3 cb = ballObj().transform().position();
        float side = c == CamType::LEFT_CORNOR ? -1.0f : 1.0f;
        EXPECT_NEAR(cb.x, g.x + side * (34 - 0.5f), 1e-3f);
        EXPECT_NEAR(cb.z, g.z - 0.5f, 1e-3f);
    }
}

TEST_F(TriggerCameraTest, ForwardVariantsAndTheBackOffForPasses) {
    const Vec3 g = GameConfig::doorPos;
    auto d = situation(KickType::FREEKICK, CamType::FORWARD);
    d->forwardCamType = ForwardCamType::LEFT;
    loadWith(d);
    ACam* cam = InitScene::instance->enableCam.get();
    EXPECT_NEAR(cam->viewPortToWorldPos({1, 0.5f, 0}).x, g.x + 5.9f, 1e-2f);  // right edge 5.9 m right of the goal
    EXPECT_NEAR(cam->getMaxX(0), cam->viewPortToWorldPos({1, 1, 0}).x, 1e-3f);
    EXPECT_NEAR(cam->minZ(), cam->viewPortToWorldPos({0, 0, 0}).z, 1e-3f);
    EXPECT_FLOAT_EQ(cam->doorOffsetDis(), 12);
    float shotZ = cam->transform().position().z;
    for (int i = 0; i < 8; ++i) {
        AttemptSession::current().seedOffset = i * 37;
        auto p = situation(KickType::PASS, CamType::FORWARD);
        loadWith(p);
        ACam* pc = InitScene::instance->enableCam.get();
        float back = shotZ - pc->transform().position().z;
        EXPECT_GE(back, 18 - 1e-3f) << i;
        EXPECT_LE(back, 48 + 1e-3f) << i;
        EXPECT_FLOAT_EQ(pc->doorOffsetDis(), 0);
        EXPECT_NEAR(pc->doorPos().z, pc->viewPortToWorldPos({0.5f, 1, 0}).z, 1e-3f);
    }
}

TEST_F(TriggerCameraTest, SideBoundsSlideWithDepthAndCornersHandOverOnlyWhenFramable) {
    loadWith(situation(KickType::FREEKICK, CamType::LEFT_SIDE));
    auto* side = dynamic_cast<SideCam*>(InitScene::instance->enableCam.get());
    ASSERT_NE(side, nullptr);
    float zr = side->referPos().z;
    float w = side->getMaxX(zr) - side->getMinX(zr);
    EXPECT_GT(w, 10);
    float t = std::tan(20 * Mathf::Deg2Rad);
    EXPECT_NEAR(side->getMaxX(zr - 1), side->getMaxX(zr) - t, 1e-4f);
    EXPECT_NEAR(side->getMinX(zr - 10), side->getMinX(zr) - 10 * t, 1e-3f);
    loadWith(situation(KickType::CORNOR, CamType::LEFT_CORNOR));
    auto* corner = dynamic_cast<CornorCam*>(InitScene::instance->enableCam.get());
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(corner->canSwitchToForwardCam());  // the ball at the corner flag
    session().setHoldingBallTeamMate(&ballObj());
    session().isPlayerNotShooted = false;
    h.step(2);
    EXPECT_EQ(InitScene::instance->enableCam.get(), corner);
    ballObj().transform().setPosition({-2, 0.11f, 45});
    EXPECT_TRUE(corner->canSwitchToForwardCam());
    h.step(2);
    ACam* now = InitScene::instance->enableCam.get();
    EXPECT_EQ(now, InitScene::instance->forwardCam.get());
    EXPECT_TRUE(now->cam()->isActiveAndEnabled());
    EXPECT_FALSE(corner->cam()->isActiveAndEnabled());
}

}  // namespace
