// The highlights: both sides' scorers and assisters with the user first for
// his side and names by index kept inside their lists, the rows' minutes and
// outcomes, and a row replayed in the kick scene with the same rows back when
// the career scene returns.
#include "engine/core/Log.h"

#include "StandingsFixture.h"
#include "StandingsWorld.h"
#include "core/LM.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "matchday/ui/HighLightRender.h"
#include "matchday/ui/HighLightsView.h"
#include "matchday/ui/PlayerHighLightsRender.h"
#include "replay/ui/ReplayManager.h"
#include "replay/ui/ReplayUI.h"
#include "simulation/MatchSimulator.h"

#include <gtest/gtest.h>

using namespace standings;

namespace {

// The minute is kept on the replay, the outcome on the entry around it. In the rows, status 0
// reads as a miss and 1 as a goal.
LeagueReplayData chance(int minute, int status) {
    LeagueReplayData d;
    d.replay = std::make_shared<ReplayData>();
    d.replay->time = minute;
    d.status = status;
    return d;
}

}  // namespace

TEST(StandingsHighlights, TheUserLeadsHisSidesScorersThenTeamMatesInTheOrderMet) {
    StandingsWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), "", 1);
    MatchResult r = result(1, 2, 3, 1);
    r.playerGoals = 1;
    r.playerAssist = 1;
    // These lists hold name indices, one entry per goal or assist: 0 twice makes one line for A
    // with 2 goals. With the user's own goal that is club 1's 3.
    r.team1GoalPlayers = {0, 0};  // "A" twice
    r.team1AssitsPlayers = {9};   // no midfielder 9: left out with a warning
    r.team2GoalPlayers = {1};     // "B" of club 2
    r.team2AssitsPlayers = {2};   // "E" of club 2 only assisted
    eng::Log::Capture log;
    const std::vector<PlayerGoalAndAssitData> list = HighLightsView::setPlayerInfo(r, 1, "Ayo", &w.vo());
    EXPECT_TRUE(log.hasWarning("no midfielder 9 in team 1"));
    // Ayo, A, B and E: A's two goals share an entry and the unknown index 9 adds none. The size
    // must hold before the loop below indexes want by it.
    ASSERT_EQ(list.size(), 4u);
    struct Want {
        const char* name;
        int team, goals, assist;
        std::string line;
    };
    // The text key follows the figures: playerGA_ga for goals and assists, playerGA_g for goals
    // only, playerGA_a for assists only.
    const Want want[] = {
        {"Ayo", 1, 1, 1, "T1   " + LM::getText("playerGA_ga", "Ayo", 1, 1)},
        {"A", 1, 2, 0, "T1   " + LM::getText("playerGA_g", "A", 2)},
        {"B", 2, 1, 0, "T2   " + LM::getText("playerGA_g", "B", 1)},
        {"E", 2, 0, 1, "T2   " + LM::getText("playerGA_a", "E", 1)},
    };
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].name, want[i].name);
        EXPECT_EQ(list[i].team, want[i].team);
        EXPECT_EQ(list[i].goals, want[i].goals);
        EXPECT_EQ(list[i].assist, want[i].assist);
        EXPECT_EQ(PlayerHighLightsRender::lineOf(list[i], &w.vo()), want[i].line);
    }
    r.playerGoals = r.playerAssist = 0;
    EXPECT_EQ(HighLightsView::setPlayerInfo(r, 1, "Ayo", &w.vo()).front().name, "A")
        << "no entry for a user without figures";
}

TEST(StandingsHighlights, ARowReplayedComesBackWithTheSameRows) {
    eng::test::Harness h;
    Season season(h);
    ASSERT_TRUE(season.ok);
    h.loadScene("LeagueScene");
    h.step(2);
    auto res = std::make_shared<MatchResult>(result(7, 8, 1, 0));
    HighLightsView* v = HighLightsView::create({chance(12, 0), chance(55, 1)}, res);
    ASSERT_NE(v, nullptr);
    // The view has to outlive two scene loads and then close, so it is followed by a weak
    // reference that empties when the view is destroyed.
    eng::Weak<HighLightsView> alive(v);
    h.runFor(1.5f);
    // Reads through alive, so the same call serves before the replay and after the return.
    auto rowsText = [&] {
        std::vector<std::string> out;
        for (HighLightRender* r : rowsOf<HighLightRender>(*alive->object().find("Panel/mask/list")))
            out.push_back(text(r->object(), "Panel/timeTxt") + " " + text(r->object(), "Panel/statusTxt"));
        return out;
    };
    const std::vector<std::string> before = rowsText();
    EXPECT_EQ(before, (std::vector<std::string>{"12' " + LM::getText("miss"), "55' " + LM::getText("goal")}));
    EXPECT_FALSE(shown(v->object(), "Panel/mask/list/top")) << "the scorers wait for their button";
    ASSERT_TRUE(season.tap(v->object(), "Panel/playerBtn"));
    EXPECT_TRUE(shown(v->object(), "Panel/mask/list/top"));

    std::vector<HighLightRender*> rows = rowsOf<HighLightRender>(*v->object().find("Panel/mask/list"));
    ASSERT_EQ(rows.size(), 2u);
    // Held so that ReplayManager::data can be compared with it by pointer: the kick scene must
    // play this very chance, not a copy.
    const std::shared_ptr<ReplayData> goal = rows[1]->dataAs<LeagueReplayData>()->replay;
    h.runFor(0.5f);  // the list makes room for the scorers
    ASSERT_TRUE(season.tap(rows[1]->object(), "Panel"));
    EXPECT_NE(StageLoading::instance.get(), nullptr);
    ASSERT_TRUE(season.stepUntil([&] { return h.engine().scenes().activeSceneName() == "KickScene"; }, 60));
    h.step(2);
    EXPECT_TRUE(AttemptSession::current().isReplay);
    EXPECT_EQ(ReplayManager::data, goal);
    ASSERT_TRUE(alive) << "the highlights wait across the scene load";
    EXPECT_FALSE(alive->getComponent<eng::ui::Canvas>()->enabled()) << "hidden over the replay";

    // The replay's close brings the career scene back, and hands nothing to the match: not even when
    // the session of an earlier chance lingers (an instant replay keeps it across scene loads).
    AttemptSession::current().isReplay = false;
    // A session marked as ended is what a close could hand to the match as a chance. It has to
    // survive the scene load to be there when the career scene returns.
    eng::Object* lingering = eng::Object::create("GameSession");
    lingering->addComponent<GameSession>(1)->isSessionEnd = true;
    lingering->dontDestroyOnLoad();
    // The flag was off only while the session was made, as for a real chance; the close must find
    // it on, as in a replay.
    AttemptSession::current().isReplay = true;
    eng::Object* simObj = eng::Object::create("sim", nullptr);
    simObj->dontDestroyOnLoad();
    MatchSimulator* sim = simObj->addComponent<MatchSimulator>();
    // The simulator is there to receive a chance if one were handed over; growth past this count
    // is the failure looked for.
    const size_t kept = sim->replays.size();
    ReplayUI* ui = eng::Object::findObjectOfType<ReplayUI>();
    ASSERT_NE(ui, nullptr);
    ui->onClose();
    ASSERT_TRUE(season.stepUntil([&] { return h.engine().scenes().activeSceneName() == "LeagueScene"; }, 120));
    h.step(3);
    EXPECT_EQ(sim->replays.size(), kept) << "no chance handed to the match";
    // Objects kept across loads do not go with a scene, so the test removes both itself before it
    // closes the view.
    eng::Object::destroy(simObj);
    eng::Object::destroy(lingering);
    h.step();
    ASSERT_TRUE(alive);
    EXPECT_TRUE(alive->getComponent<eng::ui::Canvas>()->enabled());
    EXPECT_EQ(rowsText(), before);
    ASSERT_TRUE(season.tap(alive->object(), "Panel/okBtn"));
    h.runFor(1.0f);
    EXPECT_FALSE(alive);
}
