// The celebration after a career goal drawn by the real renderer: the scorer's
// knee slide with a team-mate running to him and the opponents dejected, and
// the special jump celebration in the air. Played through the real inputs; each
// picture shows the pitch with its heads-up texts laid out (also saved to
// screens/ or TOUCHLINE_SCREEN_DIR); skipped without GL.
#include "engine/core/Random.h"
#include "engine/render/Texture.h"

#include "AttemptDriver.h"
#include "GLScene.h"
#include "KickFixture.h"
#include "ai/scene/AfterAttemptStates.h"
#include "core/GameConfig.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(CelebrationScreenshot, KneeSlideAndJumpAfterACareerGoal) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptDriver d(*s.h);
    for (int special = 0; special < 2; ++special) {
        resetSession();
        auto record = std::make_shared<LeagueStatusVO>();
        record->celeAni = special ? 4 : 0;  // item 4 is the jump celebration
        CookieForLeague::setCurrentLeagueData(record);
        auto sit = std::make_shared<LevelData>();
        sit->kickType = KickType::NORMAL;
        sit->camType = CamType::FORWARD;
        sit->ballPos = {0, 0, 0.4f};
        sit->haveKeeper = false;
        sit->friends = {{-0.5f, 0, 0.25f}};
        sit->enemeys = {{0.2f, 0, 0.15f}, {-0.3f, 0, 0.1f}};
        AttemptSession::current().mode = GameMode::LEAGUE;
        AttemptSession::current().league.current = sit;
        s.h->loadScene("KickScene");
        if (auto* c = Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
        s.h->step(2);
        Random::seed(5);
        ASSERT_TRUE(d.kick(AttemptDriver::aimAt(GameConfig::doorPos + Vec3(1.5f, 0, 0)), 6, {0, -0.1f}));
        GameSession* g = AttemptDriver::session();
        ASSERT_TRUE(s.h->runUntil([&] { return g->isWin(); }, 6));
        Object* scorer = g->HoldingBallTeamMate();
        ASSERT_NE(scorer, nullptr);
        std::string name;
        if (special) {
            // In the air, half way through his turn.
            ASSERT_TRUE(s.h->runUntil(
                [&] {
                    auto* c = scorer->getComponent<CeleAI1>();
                    return c && c->_jumping;
                },
                3))
                << AttemptDriver::states(*scorer);
            s.h->runFor(0.25f);
            name = "celebration_jump";
        } else {
            ASSERT_TRUE(s.h->runUntil(
                [&] {
                    auto* c = scorer->getComponent<CelebrateAI>();
                    return c && c->_isSlide;
                },
                3))
                << AttemptDriver::states(*scorer);
            s.h->runFor(0.35f);
            name = "celebration_knee_slide";
        }
        auto pic = s.check(name);
        ASSERT_TRUE(pic) << name;
        // The pitch fills the middle of the picture.
        Color mid = pic->getPixel(270, 420);
        EXPECT_GT(mid.g, mid.r) << name;
    }
    resetSession();
}
