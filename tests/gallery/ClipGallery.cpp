// A picture for a person to look at, not a test: bodies frozen in telling
// frames of their clips, side by side in the kick scene. Built into
// picture_gallery, run by scripts/screenshots.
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

// Loads the kick scene in league mode with a free kick as the current level, switches off two of
// its scene components, and photographs twelve bodies, each held on one chosen frame. The level
// and mode go into the shared attempt session before the scene loads. Bodies are laid out around
// the camera's centre, so the camera is sized and stepped first, and a few more steps pass before
// the shot is saved. The only check is that the shot yields a non-empty result.
void bareScene() {
    if (auto* p = Object::findObjectOfType<PutPlayer>()) p->setEnabled(false);
    if (auto* c = Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
}

}  // namespace

TEST(Gallery, ClipFrames) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptSession::current().mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::FREEKICK;
    AttemptSession::current().league.current = d;
    s.h->loadScene("KickScene");
    bareScene();
    s.h->step(2);
    // A close look at a few bodies frozen in telling frames of their clips.
    struct Pick {
        const char* clip;
        int frame;
    } picks[] = {{"run", 0},       {"shoot_middle", 3}, {"shoot_free", 5}, {"stopBall_middle", 1},
                 {"tacleBall", 2}, {"fly4", 3},         {"fly3", 2},       {"pick_top", 0},
                 {"kneeSlide", 0}, {"celebrate", 2},    {"disapoint2", 2}, {"wall1", 0}};
    ACam* cam = InitScene::instance->enableCam.get();
    cam->cam()->orthographicSize = 6.5f;
    s.h->step();
    Vec3 c = cam->camCenterPos();
    int i = 0;
    for (const Pick& p : picks) {
        // Indices 5, 6 and 7 are fly4, fly3 and pick_top, which go on the keeper prefab;
        // reordering the picks means changing these numbers too.
        Object* o = Templates::instantiate(i == 5 || i == 6 || i == 7 ? "prefabs/Keeper" : "prefabs/Player");
        o->getComponent<Rigidbody>()->setKinematic(true);
        // Four columns and, through the integer division, three rows: i = 6 gives column 2, row 1,
        // so x = c.x + 0.9 and z = c.z.
        float x = c.x - 2.7f + 1.8f * static_cast<float>(i % 4);
        float z = c.z + 4.5f - 4.5f * static_cast<float>(i / 4);
        o->transform().setPosition({x, 0, z});
        o->transform().setRotation(Quat::euler(0, 160, 0));
        if (auto* b = o->getComponent<APlayer>()) b->disableAni = true;
        auto* ani = o->find("body")->getComponent<SimpleAni>();
        ani->playAni(p.clip, false);
        ani->stopTick();
        // Frames count from zero, so shoot_middle with 3 shows its fourth pose. Ticking stops
        // first, so the forced pose stays through the steps before the shot.
        ani->forceSetAni(ani->indexOf(p.clip), p.frame);
        ++i;
    }
    s.h->step(3);
    EXPECT_FALSE(s.shot("kick_clip_gallery").empty());
    // The session outlives this test, so the mode is set again here; the EXPECT above does not
    // return on failure, so this line is still reached.
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
