// The services' screens drawn by the real renderer on the offscreen driver:
// the retry offer over a career chance, the connection prompt, the share card
// with a screenshot the game read from its own frame, and the local board
// and achievement list. The pictures land in screens/ (or
// TOUCHLINE_SCREEN_DIR) for a person to look at; skipped without GL.
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Style.h"

#include "GLScene.h"
#include "app/Game.h"
#include "core/career/CookieForLeague.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/PutPlayer.h"
#include "services/GMTTimer.h"
#include "services/ui/AchievementUtil.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/GPlayService.h"
#include "services/ui/RewindView.h"
#include "services/ui/ShareScreenShotView.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

std::shared_ptr<LeagueStatusVO> careerOf(const std::string& name, int season, int round, int gems) {
    auto r = std::make_shared<LeagueStatusVO>();
    r->myPlayerName = name;
    r->season = season;
    r->round = round;
    r->gems = gems;
    CookieForLeague::setCurrentLeagueData(r);
    return r;
}

/** A league shot from the forward camera, as a career chance lays it out. */
void loadChance(test::Harness& h) {
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->camType = CamType::FORWARD;
    d->ballPos = {0.1f, 0, 0.55f};
    d->haveKeeper = true;
    AttemptSession::current().mode = GameMode::LEAGUE;
    AttemptSession::current().league.current = d;
    h.loadScene("KickScene");
    h.step(30);
}

}  // namespace

TEST(ServicesScreenshot, RetryOfferPromptShareCardAndLocalBoard) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    GPlayService::setPlugin(nullptr);

    // The gem retry offer after a lost chance: season 3, second retry, price 2, 12 gems.
    careerOf("Ada Marsh", 3, 5, 12);
    loadChance(*s.h);
    AttemptSession::current().retryTime = 1;
    RewindView::create(nullptr);
    s.h->runFor(0.9f);
    std::string offer = s.shot("retry_offer");
    ASSERT_FALSE(offer.empty());
    if (auto pic = Texture::loadFile(offer)) {
        Color panel = pic->getPixel(270, 960 - 420);
        EXPECT_NEAR(panel.b, eng::ui::Palette::panel.b, 0.06f) << "the card stands low on the pitch";
    }

    // The share card with the frame the game reads back from its own renderer.
    std::shared_ptr<Texture> frame = GPlayService::getScreenShot();
    ASSERT_NE(frame, nullptr) << "a GPU frame can be read";
    EXPECT_EQ(frame->width(), 540);
    EXPECT_EQ(frame->height(), 960);
    Object::destroy(&Object::findObjectOfType<RewindView>()->object());
    ShareScreenShotView::create(frame);
    s.h->runFor(1.2f);
    ASSERT_TRUE(s.check("share_card"));

    // The connection prompt over the career's background.
    CookieForLeague::clearCurrentLeagueData();
    AttemptSession::current().mode = GameMode::CHALLANGE;
    GMTTimer::resetNetworkTime();
    s.h->loadScene("LeagueScene");
    s.h->step(2);
    ConnectInternetView::create(nullptr);
    s.h->runFor(1.0f);
    ASSERT_TRUE(s.check("connection_prompt"));
    Object::destroy(&Object::findObjectOfType<ConnectInternetView>()->object());

    // The local board of career goals after three careers submitted, and the achievement list.
    GPlayService* g = GPlayService::instance.get();
    ASSERT_NE(g, nullptr);
    g->ConnectService();
    s.h->step(2);
    const std::pair<const char*, int> scores[] = {
        {"Ada Marsh", 212}, {"Tomás Ferreira", 340}, {"Lin Wei", 97}, {"Ada Marsh", 250}};
    for (const auto& [name, goals] : scores) {
        careerOf(name, 2, 1, 0);
        g->SubmitScore(GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS, goals, [](bool) {});
        s.h->step(2);
    }
    g->ShowLeaderBoard(GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS);
    s.h->runFor(1.6f);
    ASSERT_TRUE(s.check("local_board"));
    AchievementUtil::unlock(AchievementIDS::achievement_first_goal);
    AchievementUtil::unlock(AchievementIDS::achievement_hat_trick);
    AchievementUtil::increase(AchievementIDS::achievement_1000_goals, 212);
    s.h->runFor(1.0f);
    g->ShowAchivementUI();
    s.h->runFor(1.2f);
    ASSERT_TRUE(s.check("local_achievements"));
    CookieForLeague::clearCurrentLeagueData();
    GPlayService::setPlugin(nullptr);
}
