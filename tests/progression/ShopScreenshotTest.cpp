// The shop's four tabs, a shoe card, the daily award after its reveal, the skill-point screen, the
// energy pop-up and the top bar, drawn by the real renderer on the offscreen driver. The pictures
// land in screens/ (or TOUCHLINE_SCREEN_DIR) for a person to look at; skipped without GL.
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"

#include "GLScene.h"
#include "app/Game.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "core/ui/CoreScenes.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/ItemRender.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShoesDetailView.h"
#include "progression/ui/TopMainView.h"
#include "services/GMTTimer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace eng;

// Each screen is built, given time to settle, pictured by s.check and destroyed before the next
// one opens, since a view left open would show up in later pictures. The top bar is the exception:
// it is created first, stays throughout and is pictured last, once everything above it is gone.
TEST(ShopScreenshot, ShopTabsCardsAwardSkillsEnergyAndTopBar) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    SceneManager::registerScene("ShopShotScene", [] { core::addPersistentServices(); });
    s.h->loadScene("ShopShotScene");
    auto c = std::make_shared<LeagueStatusVO>();
    c->myLeagueIndex = "10000_2";
    c->coin = 2450;
    c->gems = 64;
    c->energy = 3;
    c->exp = ExpUtil::getExp(7) + 40;
    // Shoe 6 and boost 201 are owned and worn while shoe 2 is only owned, so the shelves show
    // worn, owned and on-sale rows together.
    c->addItem(6, GMTTimer::nowLocalSeconds());
    c->addUsingItem(World::loaded(), 6, GMTTimer::nowLocalSeconds());
    c->addItem(2, GMTTimer::nowLocalSeconds());
    c->addItem(201, GMTTimer::nowLocalSeconds());
    c->addUsingItem(World::loaded(), 201, GMTTimer::nowLocalSeconds());
    CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
    CookieForLeague::setCurrentLeagueData(c);
    s.h->runFor(1.1f);
    TopMainView::create();
    s.h->runFor(0.5f);

    ItemView* shop = ItemView::create(ItemView::SHOES_TAB, false, true);
    s.h->runFor(1.2f);
    ASSERT_TRUE(s.check("shop_shoes"));
    // The index is also the tab number. Entry 0 was pictured just above, as the shop opens on that
    // tab, so the loop starts at 1.
    const char* names[] = {"shop_shoes", "shop_boosts", "shop_coins_gems", "shop_others"};
    for (int t = 1; t < 4; ++t) {
        shop->onSwitchTab(t);
        s.h->runFor(0.6f);
        ASSERT_TRUE(s.check(names[t]));
    }
    shop->onSwitchTab(ItemView::SHOES_TAB);
    s.h->runFor(0.4f);
    // The card is opened through the row's own tap handler, so the shoe tab has to be showing
    // again before this search.
    for (ItemRender* r : Object::findObjectsOfType<ItemRender>())
        if (r->item() && r->item()->id == 15) r->onClickRender();
    s.h->runFor(1.0f);
    ASSERT_TRUE(s.check("shoe_card"));
    for (auto* o : Object::findObjectsOfType<ItemView>()) Object::destroy(&o->object());
    for (auto* o : Object::findObjectsOfType<ShoesDetailView>()) Object::destroy(&o->object());
    s.h->runFor(0.5f);

    // The daily award after its reveal.
    GMTTimer::setNetworkTime(1600000000.0);
    DailyAwardView::create(false);
    // Seven seconds let the reveal play to its end; a shorter run would picture it half way.
    s.h->runFor(7.0f);
    ASSERT_TRUE(s.check("daily_award"));
    for (auto* o : Object::findObjectsOfType<DailyAwardView>()) Object::destroy(&o->object());
    s.h->runFor(0.3f);

    // The skill-point screen with points to spend.
    c->exp = ExpUtil::getExp(9);
    // A point adds five, so spin at 15 stands for three points already spent.
    c->skill.spin = 15;
    AssignSkillView::create();
    s.h->runFor(2.0f);
    ASSERT_TRUE(s.check("skill_points"));
    for (auto* o : Object::findObjectsOfType<AssignSkillView>()) Object::destroy(&o->object());
    s.h->runFor(0.3f);

    // The energy pop-up at 2 energy.
    c->energy = 2;
    AddEnergyView::create();
    s.h->runFor(1.2f);
    ASSERT_TRUE(s.check("energy_popup"));
    for (auto* o : Object::findObjectsOfType<AddEnergyView>()) Object::destroy(&o->object());
    s.h->runFor(0.5f);
    ASSERT_TRUE(s.check("top_bar"));
    // A save may still be running on its own thread. Frames are stepped until it ends, with a
    // millisecond's sleep to give that thread time, and only then are the clock and the current
    // career put back.
    while (BackgroundSaver::busy()) {
        s.h->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    GMTTimer::resetNetworkTime();
    CookieForLeague::clearCurrentLeagueData();
}
