// The standings screens' CPU cost per frame on their real views and rows:
// the longest list the game shows, the scorer board of a 32-team cup in which
// every attacker of its 32 sides has scored (about 160 rows), and the 20-club
// league table, each scrolled every frame (layout and draw-list building), as
// UIListBench measures its 200-row list; and the frame that makes and fills
// the board's rows.
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

#include "app/Game.h"
#include "career/CareerSeason.h"
#include "core/DataProviderUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/SimpleVList.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"

#include <benchmark/benchmark.h>

using namespace eng;

namespace {

/** A new career in the shipped world whose Champions Cup has a goal by every attacker of every entrant. */
void career() {
    game::registerGame();
    LeagueEncounterUtil::clearCache();
    CookieForLeague::clearCurrentLeagueData();
    QuickSimulateMatchUtil::initRandom();
    CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, 7, 10000, "Bench"));
    const auto& vo = CookieForLeague::currentLeagueData();
    if (CupStatusVO* cup = vo ? CupSimulator::getCupStatusVO(1, *vo) : nullptr)
        for (TeamStatusVO& t : cup->teamsStatus)
            if (TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id, vo.get())) {
                t.aiPlayerGoals.assign(team->attackPlayers.size(), 0);
                for (size_t i = 0; i < t.aiPlayerGoals.size(); ++i) t.aiPlayerGoals[i] = static_cast<int>(1 + i % 7);
            }
}

/** Rows of a view's list. */
int rowCount(Object& view) {
    SimpleVList* l = view.find("mask/list")->getComponent<SimpleVList>();
    return l->getRenderNum();
}

/** Scrolls a view's list through its length, one step per iteration, laying out and building the frame. */
void scroll(benchmark::State& state, Object& view, test::Harness& h) {
    h.runFor(10.0f);  // every row has slid in
    ui::ScrollRect* s = view.find("mask")->getComponent<ui::ScrollRect>();
    ui::UISystem* ui = ui::UISystem::get();
    const float height = s->content()->size().y;
    float y = 0;
    for (auto _ : state) {
        y = y > height ? 0 : y + 37;
        s->content()->setAnchoredPosition({0, y});
        ui->refresh();
    }
    state.counters["rows"] = rowCount(view);
    state.counters["elements"] = ui->stats().elements;
}

}  // namespace

/** The 32-team cup's scorer board (about 160 rows) scrolled: layout and draw list of one UI frame. */
static void BM_StandingsListScrollCupScorers(benchmark::State& state) {
    test::Harness h;
    career();
    ScorerAndAssisterLeaderBoardView* v = ScorerAndAssisterLeaderBoardView::create("", 1, true);
    scroll(state, v->object(), h);
    CookieForLeague::clearCurrentLeagueData();
}
BENCHMARK(BM_StandingsListScrollCupScorers)->Unit(benchmark::kMicrosecond);

/** The 20-club league table scrolled. */
static void BM_StandingsListScrollLeagueTable(benchmark::State& state) {
    test::Harness h;
    career();
    LeagueLeaderboardView* v = LeagueLeaderboardView::create(CookieForLeague::currentLeagueData()->myLeagueIndex);
    scroll(state, v->object(), h);
    CookieForLeague::clearCurrentLeagueData();
}
BENCHMARK(BM_StandingsListScrollLeagueTable)->Unit(benchmark::kMicrosecond);

/** The frame that makes and fills the cup board's rows (new rows each time, as a switch makes them). */
static void BM_StandingsListFill(benchmark::State& state) {
    test::Harness h;
    career();
    ScorerAndAssisterLeaderBoardView* v = ScorerAndAssisterLeaderBoardView::create("", 1, true);
    h.step(3);
    SimpleVList* list = v->object().find("mask/list")->getComponent<SimpleVList>();
    const DataProvider rows = DataProviderUtil::getDataProvier(
        CupSimulator::getTopScores(World::loaded(), *CookieForLeague::currentLeagueData(), 1, true));
    for (auto _ : state) {
        list->setDataProvider(rows);
        h.step();
    }
    state.counters["rows"] = static_cast<double>(rows->size());
    CookieForLeague::clearCurrentLeagueData();
}
BENCHMARK(BM_StandingsListFill)->Unit(benchmark::kMicrosecond);
