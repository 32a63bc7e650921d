// The event list as the player sees it, with our authored events (one open national derby with
// extra time, one free friendly already won, one long ended), and the result of a won event over
// it. The pictures land in screens/ (or TOUCHLINE_SCREEN_DIR) for a person to look at; skipped
// without GL.
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include "GLScene.h"
#include "TestScenes.h"
#include "app/Game.h"
#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"
#include "modes/EventConfProxy.h"
#include "modes/ui/EventMatchResultView.h"
#include "modes/ui/EventRender.h"
#include "modes/ui/EventView.h"
#include "progression/ui/TopMainView.h"
#include "services/GMTTimer.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(EventListScreenshot, TheListWithAnOpenADoneEventAndTheWonResult) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    testscenes::loadServicesScene(*s.h);
    auto career = std::make_shared<LeagueStatusVO>();
    career->finishedEvents = {{"ev_friendly_amberport", 2, 1, 1}};
    CookieForLeague::setCurrentLeagueData(career);
    GMTTimer::setNetworkTime(2098483200.0 - 3 * 86400 - 5 * 3600);  // June 2036: both open
    EventConfProxy::reset();
    EventConfProxy::instance().initData(World::loaded().teams,
                                        Resources::loadText("conf/events/events", ".xml").value_or(""));

    career->coin = 2400;
    career->gems = 5;
    TopMainView::create();
    ASSERT_NE(EventView::create(), nullptr);
    s.h->runFor(1.5f);
    EXPECT_EQ(Object::findObjectsOfType<EventRender>().size(), 2u) << "the ended event has no row";
    auto list = s.check("event_list");
    ASSERT_TRUE(list);

    auto evo = std::make_shared<EncounterVO>();
    evo->eventVO = EventConfProxy::instance().getEventVO("ev_derby_2036");
    ASSERT_TRUE(evo->eventVO);
    evo->team1 = evo->eventVO->team1;
    evo->team2 = evo->eventVO->team2;
    evo->myEventTeam = evo->team2;
    LeagueSession::instance().setEvo(evo);
    MatchResult r;
    r.team1 = evo->team1;
    r.team2 = evo->team2;
    r.team1Goals = 1;
    r.team2Goals = 2;
    EventMatchResultView::create(r);
    s.h->runFor(1.5f);
    s.check("event_result_won");

    CookieForLeague::clearCurrentLeagueData();
    GMTTimer::resetNetworkTime();
    EventConfProxy::reset();
}
