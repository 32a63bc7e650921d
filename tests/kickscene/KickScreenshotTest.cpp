// The kick scene drawn by the real renderer on the offscreen video driver,
// from each of the five gameplay cameras, with a kicker, a keeper and a wall
// placed directly. The pictures land in screens/ (or TOUCHLINE_SCREEN_DIR)
// for a person to look at. Skipped when no GL context can be made.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include "GLScene.h"
#include "ai/scene/APlayer.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/PutPlayer.h"
#include "kickscene/scene/SimpleAni.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {

/** Puts a body from a template at a pitch position facing a point, playing a clip. */
Object* place(const std::string& tmpl, const Vec3& at, const Vec3& face, const char* clip) {
    Object* o = Templates::instantiate(tmpl);
    o->transform().setPosition(at);
    Vec3 d = face - at;
    d.y = 0;
    if (d.sqrMagnitude() > 0) o->transform().setRotation(Quat::lookRotation(d));
    if (Object* body = o->find("body"))
        if (auto* ani = body->getComponent<SimpleAni>()) ani->playAni(clip, true);
    return o;
}

/** The scene without its own people and outcome: these pictures place their bodies themselves. */
void bareScene() {
    if (auto* p = Object::findObjectOfType<PutPlayer>()) p->setEnabled(false);
    if (auto* c = Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
}

}  // namespace

TEST(KickScreenshot, FiveCamerasWithKickerKeeperAndWall) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    struct View {
        const char* name;
        CamType cam;
        KickType kick;
        Vec3 ball;
    } views[] = {
        {"kick_forward", CamType::FORWARD, KickType::FREEKICK, {0.15f, 0, 0.5f}},
        {"kick_left_corner", CamType::LEFT_CORNOR, KickType::CORNOR, {}},
        {"kick_right_corner", CamType::RIGHT_CORNOR, KickType::CORNOR, {}},
        {"kick_left_side", CamType::LEFT_SIDE, KickType::FREEKICK, {0.3f, 0, 0.45f}},
        {"kick_right_side", CamType::RIGHT_SIDE, KickType::FREEKICK, {-0.3f, 0, 0.45f}},
    };
    AttemptSession::current().mode = GameMode::LEAGUE;
    for (const View& v : views) {
        auto d = std::make_shared<LevelData>();
        d->camType = v.cam;
        d->kickType = v.kick;
        d->ballPos = v.ball;
        d->haveKeeper = true;
        d->groundID = 1 + static_cast<int>(v.cam) % 4;
        AttemptSession::current().league.current = d;
        s.h->loadScene("KickScene");
        bareScene();
        s.h->step(2);
        Object* ball = KickSceneObjects::ball();
        ASSERT_NE(ball, nullptr);
        Vec3 b = ball->transform().position();
        Vec3 goal = GameConfig::doorPos;
        Vec3 toGoal = Vec3(goal.x - b.x, 0, goal.z - b.z).normalized();
        place("prefabs/Player", b - toGoal * 1.2f + Vec3(-0.3f, 0, 0), goal, "freekick_stand");
        if (v.kick == KickType::FREEKICK)
            for (int i = 0; i < 4; ++i) {
                Vec3 side = Vec3::cross(Vec3(0, 1, 0), toGoal).normalized();
                Vec3 at = b + toGoal * 9.15f + side * (0.65f * (static_cast<float>(i) - 1.5f));
                place("prefabs/Player", {at.x, 0, at.z}, b, "wall1");
            }
        else
            for (int i = 0; i < 3; ++i)
                place("prefabs/Player",
                      goal + Vec3(-2.5f + 2.5f * static_cast<float>(i), 0, -6 - static_cast<float>(i)), b,
                      i == 1 ? "alert" : "stand3");
        s.h->step(20);
        s.check(v.name);
    }
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
