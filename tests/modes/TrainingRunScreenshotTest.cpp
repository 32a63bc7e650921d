// The training run as the player sees it: the entry screen with its
// count-down and best run, an attempt with its target, goal count, lives and
// bull's-eye bar, a rating word after a target hit, and the result of a
// rewarded and of a practice run. The pictures land in screens/ (or
// TOUCHLINE_SCREEN_DIR) for a person to look at; skipped without GL.
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"

#include "GLScene.h"
#include "app/Game.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ReduceBallVelWhenCollide.h"
#include "modes/AcademyLevelManager.h"
#include "modes/ui/ArcadeResultView.h"
#include "modes/ui/BullEyes.h"
#include "modes/ui/CoinKickView.h"
#include "services/GMTTimer.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/** How much of a frame's area is close to a colour (a coarse check that something is drawn). */
float share(const Texture& t, Color c, float tol = 0.12f) {
    int hits = 0, n = 0;
    for (int y = 0; y < t.height(); y += 3)
        for (int x = 0; x < t.width(); x += 3, ++n) {
            Color p = t.getPixel(x, y);
            if (std::fabs(p.r - c.r) < tol && std::fabs(p.g - c.g) < tol && std::fabs(p.b - c.b) < tol) ++hits;
        }
    return n ? static_cast<float>(hits) / static_cast<float>(n) : 0;
}

struct TrainingRunScreenshot : ::testing::Test {
    void SetUp() override {
        game::registerGame();
        auto r = std::make_shared<LeagueStatusVO>();
        r->bestTrainGoals = 14;
        r->coin = 500;
        CookieForLeague::setCurrentLeagueData(r);
        GMTTimer::setNetworkTime(1.8e9);
        r->lastTrainTime = 1.8e9 - 86400 + 3 * 3600 + 25 * 60;
    }
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        GMTTimer::resetNetworkTime();
        AttemptSession::launch(AttemptSession{});
        if (LeagueSession::hasInstance()) LeagueSession::instance().isPracticeForCoinKick = false;
    }
};

}  // namespace

TEST_F(TrainingRunScreenshot, EntryAttemptTargetRatingWordAndBothResults) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    // The entry screen, opened by the league scene after a run: 3:25 left, best run 14.
    AttemptSession::current().mode = GameMode::ACADEMY;
    s.h->loadScene("LeagueScene");
    s.h->runFor(1.5f);
    ASSERT_NE(Object::findObjectOfType<CoinKickView>(), nullptr);
    auto entry = s.check("training_entry");
    ASSERT_TRUE(entry);
    EXPECT_GT(share(*entry, Color::hex(0x132a40), 0.05f), 0.1f) << "the entry panel is drawn";

    // A training attempt at level 8 (a keeper, no wall) with its target hung away from him.
    AttemptSession::current().canUseForceLevel = false;
    AttemptSession::current().level = 8;
    AttemptSession::current().goalNum = 5;
    AttemptSession::current().hitBullEyeNum = 2;
    AttemptSession::current().resetLife();
    s.h->loadScene("KickScene");
    s.h->runFor(1.2f);
    ASSERT_TRUE(BullEyes::instance);
    ASSERT_TRUE(BullEyes::instance->visibleBullEye);
    auto attempt = s.check("training_attempt_target");
    ASSERT_TRUE(attempt);
    EXPECT_GT(share(*attempt, Color::hex(0xe23c3c), 0.1f), 0.0005f) << "the target's red rings show";

    // The rating word of a hit.
    Templates::instantiate("prefabs/FantasticEffect");
    s.h->runFor(0.5f);
    s.check("training_rating_word");

    // The result of a rewarded run of 31 goals, its coins counted up.
    AttemptSession::current().goalNum = 31;
    AttemptSession::current().paidGoalCoins = 0;
    ArcadeResultView::create();
    s.h->runFor(2.0f);
    s.check("training_result_rewarded");
    if (auto* v = Object::findObjectOfType<ArcadeResultView>()) Object::destroy(&v->object());
    s.h->step(2);

    // The result of a practice run.
    LeagueSession::instance().isPracticeForCoinKick = true;
    AttemptSession::current().goalNum = 9;
    ArcadeResultView::create();
    s.h->runFor(1.2f);
    s.check("training_result_practice");
}

TEST_F(TrainingRunScreenshot, AShortFreeKickWithItsWallOfDummies) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    // Level 5 lies some 8 m out: the three dummies stand nearer than 9.15 m, in front of the goal line.
    Random::seed(5);
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().canUseForceLevel = false;
    AttemptSession::current().level = 5;
    AttemptSession::current().resetLife();
    AcademyLevelManager::reset(AttemptSession::current().trainingLevels);
    const LevelData* d = AcademyLevelManager::getLevelData(AttemptSession::current().trainingLevels, 5);
    s.h->loadScene("KickScene");
    s.h->runFor(1.2f);
    EXPECT_EQ(static_cast<int>(Object::findObjectsOfType<PlayerModel>().size()), d->playerWallNum);
    s.check("training_short_free_kick_wall");
}

TEST_F(TrainingRunScreenshot, WithoutACareerTheResultSaysPracticeAndLeavingOpensTheStartPage) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    CookieForLeague::clearCurrentLeagueData();  // a run from the start page
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().goalNum = 9;
    ArcadeResultView::create();
    s.h->runFor(1.2f);
    s.check("training_result_no_career");
    if (auto* v = Object::findObjectOfType<ArcadeResultView>()) Object::destroy(&v->object());
    // Leaving the run without a career goes back to the start page: the training card belongs to a career.
    s.h->loadScene("LeagueScene");
    s.h->runFor(3.5f);
    EXPECT_EQ(Object::findObjectOfType<CoinKickView>(), nullptr);
    ASSERT_NE(Object::findObjectOfType<StartPageView>(), nullptr);
    s.check("training_left_no_career");
}
