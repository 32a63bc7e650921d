// The kick input drawn by the real renderer on the offscreen video driver:
// a pull in progress with its line, arrow and aim line; the close-up ball
// panel with the ball waiting and with a tap's marker; a keeper in his dive.
// The pictures land in screens/ (or TOUCHLINE_SCREEN_DIR) for a person to
// look at, and a few pixels are checked. Skipped when no GL context can be made.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include "GLScene.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/BigBall.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/ShootDirection.h"
#include "kickscene/scene/TouchBallPanel.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {

Vec2 screenOf(const Vec3& p) {
    Vec3 s = InitScene::instance->enableCam.get()->cam()->worldToScreenPoint(p);
    return {s.x, s.y};
}

}  // namespace

TEST(KickInputScreenshot, PullAimLineAndCloseUpBall) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptSession::current().mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::FREEKICK;
    d->ballPos = {0.1f, 0, 0.55f};
    d->haveKeeper = true;
    AttemptSession::current().league.current = d;
    s.h->loadScene("KickScene");
    s.h->step(16);
    // The aim line needs the aim shoes; give the scene its dashed line directly.
    auto* dir = Object::findObjectOfType<ShootDirection>();
    ASSERT_NE(dir, nullptr);
    Object* line = Templates::instantiate("dashline/DashLine");
    line->setActive(false);
    dir->_dashLine = line;
    Object* ball = KickSceneObjects::ball();
    Vec3 b = ball->transform().position();
    // Pull back and to the left: the aim goes right of the goal's centre, at about 80 % power.
    Vec3 press(b.x, 0, b.z - 1), release = press + Vec3(-1.4f, 0, -5.4f);
    Vec2 s0 = screenOf(press), s1 = screenOf(release);
    s.h->pointerDown(s0);
    s.h->step();
    for (int i = 1; i <= 8; ++i) {
        s.h->pointerMove(s0 + (s1 - s0) * (static_cast<float>(i) / 8));
        s.h->step();
    }
    s.h->step(3);
    s.check("kick_input_pull");
    GameSession* session = GameSession::instance.get();
    EXPECT_NEAR(session->powerPercent, 5.58f / 7, 0.02f);
    s.h->pointerUp(s1);
    s.h->step(8);
    TouchBallPanel* panel = Object::findObjectOfType<TouchBallPanel>();
    ASSERT_NE(panel, nullptr);
    std::string panelShot = s.shot("kick_input_panel");
    ASSERT_FALSE(panelShot.empty());
    // The panel covers the lower part of the screen: its dusk sky where the pitch was.
    if (auto pic = Texture::loadFile(panelShot)) {  // pixels from the bottom-left
        Color panelSky = pic->getPixel(270, 300), pitch = pic->getPixel(270, 520);
        EXPECT_GT(panelSky.b, panelSky.g);
        EXPECT_LT(panelSky.r, 0.3f);
        EXPECT_GT(pitch.g, pitch.r);
        EXPECT_GT(pitch.g, pitch.b);
    }
    // Tap a little below and left of the centre: the marker shows where.
    Object* bb = panel->object().find("ball");
    float r = bb->getComponent<BigBall>()->ballRadius;
    Vec3 w = bb->transform().position() + Vec3(-0.4f * r, -0.5f * r, 0);
    Vec3 vp = panel->_cam.get()->worldToViewportPoint(w);
    Vec2 c[4];
    panel->_image.get()->getComponent<ui::RectTransform>()->worldCorners(c);
    Vec2 tap{c[0].x + vp.x * (c[2].x - c[0].x), c[0].y + vp.y * (c[2].y - c[0].y)};
    s.h->pointerDown(tap);
    s.h->step();
    s.h->pointerUp(tap);
    s.h->step(8);
    EXPECT_TRUE(panel->clickedBall);
    s.check("kick_input_tap");
    // The kick (after the taker's run-in) and the keeper's answer a moment later.
    EXPECT_TRUE(s.h->runUntil([session] { return session->shooted; }, 2));
    s.h->runFor(0.4f);
    s.check("kick_input_flight");
    AttemptSession::current().mode = GameMode::CHALLANGE;
}

TEST(KickInputScreenshot, KeeperDivesTowardsTheBall) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptSession::current().mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->ballPos = {0, 0, 0.5f};
    d->haveKeeper = true;
    AttemptSession::current().league.current = d;
    s.h->loadScene("KickScene");
    s.h->step(3);
    Object* keeper = KickSceneObjects::keeper();
    Object* ball = KickSceneObjects::ball();
    ASSERT_TRUE(keeper && ball);
    ACam* cam = InitScene::instance->enableCam.get();
    cam->cam()->orthographicSize = 4.0f;
    Vec3 k = keeper->transform().position();
    Vec3 centre = cam->camCenterPos();
    cam->transform().setPosition(cam->transform().position() + Vec3(k.x - centre.x, 0, k.z - centre.z));
    // A shot low to the keeper's left (world +x, the right of the picture) that he must dive for.
    auto* rb = ball->getComponent<Rigidbody>();
    Vec3 from(k.x + 0.4f, 0.6f, k.z - 5);
    rb->setPosition(from);
    rb->setVelocity({2.2f / 0.25f * 0.25f * 4, 1.2f, 20});
    GameSession::instance.get()->shooted = true;
    GameSession::instance.get()->playerControlTime = 1;
    for (int i = 0; i < 40; ++i) {
        s.h->step();
        if (i == 14) {
            s.check("keeper_dive_1");
        }
        if (i == 26) {
            s.check("keeper_dive_2");
        }
    }
    s.check("keeper_dive_3");
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
