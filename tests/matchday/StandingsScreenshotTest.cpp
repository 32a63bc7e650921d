// The standings screens drawn by the real renderer, to be looked at for
// clipped or overlapping text: the 20-club table in English, Simplified
// Chinese and Portuguese, a club's fixtures, the scorers, the team card, the
// round's results, the league mini standings and the picker with a cup not
// held this year; the cup group and knockout mini standings, the 32-team
// two-legged and a 16-team bracket; a national cup's groups, the empty board
// and the highlights with their scorers.
#include "GLScene.h"
#include "StandingsFixture.h"
#include "core/LM.h"
#include "core/ui/BaseCanvas.h"
#include "matchday/ui/AllMatchResultView.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "matchday/ui/CupGroupStageView.h"
#include "matchday/ui/HighLightsView.h"
#include "matchday/ui/KnockoutView.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/LeagueScheduleView.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "matchday/ui/TeamInfoView.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace standings;

namespace {

struct StandingsShots : testing::Test {
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
        s = std::make_unique<GLScene>();
        if (!s->ok()) GTEST_SKIP() << "no GL context on this machine";
        season = std::make_unique<Season>(*s->h);
        ASSERT_TRUE(season->ok);
    }
    void TearDown() override {
        LM::setCURRENT_LANG(1);
        season.reset();
        s.reset();
    }
    /** The career scene with its hub put away, as the screens find it. */
    void careerScene() {
        s->h->loadScene("LeagueScene");
        season->stepUntil([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }, 300);
        clear();
    }
    /** Removes every screen of the standings and the hub. */
    void clear() {
        for (eng::ui::Canvas* c : Object::findObjectsOfType<eng::ui::Canvas>())
            if (c->isRoot() && c->getComponent<BaseCanvas>() && !c->object().persistent())
                Object::destroy(&c->object());
        s->h->step(2);
    }
    void shot(const std::string& name, float settle = 2.0f) {
        s->h->runFor(settle);
        s->check(name);
    }
    std::unique_ptr<GLScene> s;
    std::unique_ptr<Season> season;
};

}  // namespace

TEST_F(StandingsShots, LeagueScreens) {
    ASSERT_TRUE(season->playTo(12));
    careerScene();
    const std::string league = season->vo().myLeagueIndex;
    const std::pair<int, const char*> langs[] = {{1, "en"}, {2, "cn"}, {4, "pt"}};
    for (auto [id, code] : langs) {
        LM::setCURRENT_LANG(id);
        LeagueAndCupInfoView::create();
        shot(std::string("standings_table_") + code);
        clear();
    }
    LM::setCURRENT_LANG(1);
    LeagueAndCupInfoView* f = LeagueAndCupInfoView::create();
    s->h->runFor(1.0f);
    f->onSwitchTable(LeagueAndCupInfoView::TAB_FIXTURES);
    shot("standings_fixtures");
    s->h->runFor(0.3f);
    f->onSwitchTable(LeagueAndCupInfoView::TAB_SCORERS);
    shot("standings_scorers");
    TeamInfoView::create(season->vo().myTeam, league, 0);
    shot("standings_team_card", 1.2f);
    clear();
    ChooseCupOrLeagueView::create([](const std::string&, int) {}, ChooseCupOrLeagueView::CUP_TAB);
    shot("standings_picker_grey_cup", 1.5f);
    clear();
    // The league match day just played: its results and the five places around his club.
    ASSERT_TRUE(season->playUntil([this] {
        std::shared_ptr<EncounterVO> e = season->myFixture();
        return e && e->isLeague();
    }));
    ASSERT_TRUE(season->playMatchDay());
    clear();
    AllMatchResultView::create();
    shot("standings_results");
    clear();
    SimpleLeaderboardView::create();
    shot("standings_mini_league", 1.5f);
}

TEST_F(StandingsShots, CupScreens) {
    // League round 13 carries the Champions Cup's last group round.
    ASSERT_TRUE(season->playTo(13));
    careerScene();
    std::shared_ptr<EncounterVO> e = season->myFixture();
    ASSERT_TRUE(e && e->isCup());
    ASSERT_TRUE(season->playMatchDay());
    clear();
    SimpleLeaderboardView::create();
    shot("standings_mini_group", 1.5f);
    clear();
    ASSERT_TRUE(season->playTo(16));
    clear();
    KnockoutView::create(1);
    shot("standings_bracket_32_two_legs");
    clear();
    KnockoutView::create(2);
    shot("standings_bracket_16");
    clear();
    ASSERT_TRUE(season->playUntil([this] {
        std::shared_ptr<EncounterVO> f = season->myFixture();
        const CupStatusVO* c = f && f->isCup() ? CupSimulator::getCupStatusVO(f->cupID, season->vo()) : nullptr;
        return c && c->round > c->info(World::loaded())->totalRoundsInGroupStage();
    }));
    ASSERT_TRUE(season->playMatchDay());
    clear();
    SimpleLeaderboardView::create();
    // Half-way in, still sliding: the picture only; its layout is checked once it has settled.
    s->h->runFor(0.5f);
    s->checkPicture("standings_mini_bracket_start");
    shot("standings_mini_bracket", 2.0f);
}

TEST_F(StandingsShots, NationalGroupsEmptyBoardAndHighlights) {
    // A career year with the world cup: the year's cups drawn again for 2018.
    season->vo().startYear = 2018;
    CupSimulator::initCup(World::loaded(), season->vo());
    careerScene();
    ASSERT_NE(CupSimulator::getCupStatusVO(4, season->vo()), nullptr);
    CupGroupStageView::create(4);
    shot("standings_national_groups");
    clear();
    ScorerAndAssisterLeaderBoardView::create("", 4, true);
    shot("standings_empty_board", 1.2f);
    clear();
    auto result = std::make_shared<MatchResult>();
    result->team1 = season->vo().myTeam;
    result->team2 = 2;
    result->team1Goals = 3;
    result->team2Goals = 1;
    result->playerGoals = 1;
    result->playerAssist = 1;
    result->team1GoalPlayers = {0, 0};
    result->team2GoalPlayers = {1};
    result->team2AssitsPlayers = {0};
    EncounterVO fixture;
    fixture.team1 = result->team1;
    fixture.team2 = 2;
    fixture.leagueIndex = season->vo().myLeagueIndex;
    LeagueSession::instance().setEvo(std::make_shared<EncounterVO>(fixture));
    std::vector<LeagueReplayData> replays;
    for (auto [minute, status] : {std::pair{14, 1}, {38, 0}, {71, 1}, {88, 0}}) {
        LeagueReplayData d;
        d.replay = std::make_shared<ReplayData>();
        d.replay->time = minute;
        d.status = status;
        replays.push_back(d);
    }
    HighLightsView* h = HighLightsView::create(replays, result);
    s->h->runFor(1.5f);
    h->showPlayerView();
    shot("standings_highlights", 1.5f);
}
