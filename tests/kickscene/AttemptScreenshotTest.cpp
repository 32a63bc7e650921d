// Attempts drawn at the moment of the kick, played through the real inputs:
// a free kick over a wall, a corner and a pass, each with the pitch in the
// middle and its heads-up texts laid out (also saved to screens/ or
// TOUCHLINE_SCREEN_DIR); skipped without GL.
#include "engine/platform/App.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include "AttemptDriver.h"
#include "GLScene.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/hints/TargetPlayerFlag.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

TEST(AttemptScreenshot, FreeKickCornerAndPassAtTheKick) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptDriver d(*s.h);
    struct View {
        const char* name;
        int level;
        bool toMate;  // aim at the flagged team-mate (the pass), else at the goal
        float side, pull;
        Vec2 contact;
    } views[] = {
        {"attempt_free_kick_wall", 6, false, -2.6f, 6, {0.5f, -0.35f}},
        {"attempt_corner", 8, false, 0, 5.5f, {0, -0.45f}},
        {"attempt_pass", 10, true, 0, 4, {0, 0.1f}},
    };
    for (const View& v : views) {
        AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), v.level));
        s.h->loadScene("KickScene");
        s.h->step(2);
        ASSERT_TRUE(d.waitAim()) << v.name;
        Vec3 target = GameConfig::doorPos + Vec3(v.side, 0, 0);
        if (v.toMate) {
            s.h->runFor(0.2f);
            for (const auto& m : AttemptDriver::session()->teamMates)
                if (m && m->getComponent<TargetPlayerFlag>()) target = m->transform().position();
        } else if (v.level == 8) {
            // The corner is crossed to the far side of the six-yard box.
            target = GameConfig::doorPos + Vec3(1.5f, 0, -6);
        }
        d.pull(AttemptDriver::aimAt(target), v.pull);
        ASSERT_TRUE(d.tap(v.contact)) << v.name;
        // The moment of the kick: the kicking movement has begun.
        ASSERT_TRUE(s.h->runUntil(
            [] {
                GameSession* g = AttemptDriver::session();
                eng::Object* k = g && !g->teamMates.empty() ? g->teamMates.front().get() : nullptr;
                ShootAI* a = k ? k->getComponent<ShootAI>() : nullptr;
                return a && !a->_shootAniName.empty();
            },
            3))
            << v.name;
        s.h->step(2);
        auto pic = s.check(v.name);
        ASSERT_TRUE(pic) << v.name;
        // The pitch fills the middle of the picture.
        Color mid = pic->getPixel(270, 420);
        EXPECT_GT(mid.g, mid.r) << v.name;
    }
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
