// The mission page picker with open, starred and locked pages, and the kit
// picker with its two players, drawn by the real renderer.
#include "engine/core/Object.h"

#include "GLScene.h"
#include "app/Game.h"
#include "core/Cookie.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/kits/ChooseKitView.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(PickerScreenshot, MissionPagesAndKits) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    s.h->loadScene("LeagueScene");
    s.h->step(2);
    // Page 1 with three stars, page 2 with one: pages 1 to 3 open, the rest locked.
    Cookie::setPageStar(1, 3);
    Cookie::setPageStar(2, 1);
    ASSERT_NE(ChooseMissionView::create(), nullptr);
    s.h->runFor(1.6f);
    s.check("mission_picker");
    Cookie::setPageStar(1, 0);
    Cookie::setPageStar(2, 0);
    for (ChooseMissionView* v : Object::findObjectsOfType<ChooseMissionView>()) Object::destroy(&v->object());
    s.h->step(2);

    LeagueSession::instance().kits.mine = 13;
    LeagueSession::instance().kits.theirs = 15;
    ChooseKitView* k = ChooseKitView::create(ChooseKitViewType::NEXT_MATCH_LEAGUE);
    ASSERT_NE(k, nullptr);
    s.h->runFor(1.4f);
    s.check("kit_picker");
}
