// What a developer sees in a --debug run: the career hub with its debug panel, and the frame-rate
// overlay over it (F3). The pictures go to screens/ for a person to look at.

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "GLScene.h"
#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ui/LeagueMainView.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "debug/AutoPlay.h"
#include "debug/ShowFPS.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/SkipNoMeRound.h"

#include <gtest/gtest.h>

TEST(DebugShots, TheHubsDebugPanelAndTheFrameRateOverlay) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    GameConfig::IS_DEBUG = true;
    GameConfig::DEV_BUILD = true;
    game::registerGame();
    ASSERT_TRUE(CareerSeason::writeNewCareer(
        CareerSeason::initLeague(World::loaded(), 0, AutoPlay::TEAM, AutoPlay::NATION, AutoPlay::PLAYER_NAME)));
    QuickSimulateMatchUtil::initRandom();
    // No skill points waiting, so the career scene opens on the hub.
    PlayerSkillVO& skill = CookieForLeague::currentLeagueData()->skill;
    skill.power = skill.spin = skill.drop = skill.volly = skill.dribble = GameConfig::SKILL_TOP_VALUE;
    s.h->loadScene("LeagueScene");
    ASSERT_TRUE(s.h->runUntil([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }, 5));
    s.h->runFor(1.5f);
    eng::Object* panel = LeagueMainView::instance->object().find("Panel/debugPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    // The panel is laid over the hub's lower buttons (a known fault of the developer aid, reported): its own
    // layout is checked, with the labels its buttons carry.
    s.checkPicture("debug_hub_panel");
    EXPECT_TRUE(shots::laidOut(*panel));
    EXPECT_TRUE(shots::showsTexts({"Skip match", "Skip season", "+100 coins", "Offers"}));
    s.h->key(ShowFPS::TOGGLE_KEY);
    s.h->runFor(1.2f);
    ASSERT_TRUE(ShowFPS::instance && ShowFPS::instance->shown());
    s.checkPicture("debug_fps_overlay");
    EXPECT_TRUE(shots::laidOut(ShowFPS::instance->object()));
    GameConfig::IS_DEBUG = false;
    GameConfig::DEV_BUILD = false;
    s.h->step(2);
    CookieForLeague::clearCurrentLeagueData();
}
