// A cup second leg on the match-day screens: the live match's aggregate (first leg plus today, today's
// home side first), the offer's aggregate line and the pre-match pop-up's first-leg line; a first leg
// against another side shows none of them.

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include "app/Game.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/ui/CoreScenes.h"
#include "matchday/FirstLeg.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "matchday/ui/MatchSimulateView.h"
#include "matchday/ui/UseGTCDView.h"
#include "simulation/CupFixture.h"
#include "simulation/MatchSimulator.h"

#include <gtest/gtest.h>

using namespace cupfixture;

namespace {

std::string legText(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

TEST(SecondLeg, TheScreensShowTheTieSoFar) {
    CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')), 1);
    game::registerGame();
    eng::SceneManager::registerScene("SecondLegScene", [] { core::addPersistentServices(); });
    w.h.loadScene("SecondLegScene");
    CupStatusVO& c = w.enter(1, ids(1, 32));
    c.round = 7;
    play(c, 1, 2, 2, 1);  // the first leg: the user's club won 2-1 at home
    c.round = 8;
    EncounterVO evo;
    evo.team1 = 2;  // today the user's club is away
    evo.team2 = 1;
    evo.cupID = 1;
    std::optional<SimpleRoundRecords> leg = FirstLeg::of(World::loaded(), *CookieForLeague::currentLeagueData(), evo);
    ASSERT_TRUE(leg.has_value());
    EXPECT_EQ(leg->opponentTeam, 2);
    EXPECT_EQ(ConfirmNextMatchView::aggText(evo), "1  " + LM::getText("agg") + "  2") << "today's home side first";

    MatchSimulateView* view = MatchSimulateView::create(evo);
    w.h.step(2);
    MatchSimulator* sim = view->simulator();
    ASSERT_NE(sim, nullptr);
    sim->paused = true;
    sim->result->team1Goals = 1;  // the home side scores today
    view->refreshScoreNow();
    EXPECT_TRUE(view->object().find("Panel/totalScore")->activeSelf());
    EXPECT_EQ(legText(view->object(), "Panel/totalScore/t1"), "2");
    EXPECT_EQ(legText(view->object(), "Panel/totalScore/t2"), "2");
    UseGTCDView* offer = UseGTCDView::create(evo);
    w.h.step(2);
    EXPECT_EQ(legText(offer->object(), "Panel/aggPanel/agg/aggText"), "2  AGG.  2");
    EXPECT_EQ(offer->gemsForGT(), UseGTCDView::CUP_PRICE);

    // A first leg against another side (a record that does not belong to this tie): no aggregate.
    CupSimulator::myTeamStatus(*CookieForLeague::currentLeagueData(), 1)->simpleRoundRecords.back().opponentTeam = 9;
    eng::Log::Capture cap;
    view->refreshScoreNow();
    EXPECT_FALSE(view->object().find("Panel/totalScore")->activeSelf());
    EXPECT_EQ(ConfirmNextMatchView::aggText(evo), "");
    EXPECT_TRUE(cap.contains("wrrong opponent !"));
    eng::Object::destroy(&offer->object());
    eng::Object::destroy(&view->object());
    w.h.step(2);
}
