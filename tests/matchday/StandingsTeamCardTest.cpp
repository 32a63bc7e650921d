// The team card and the team rows of the pickers: the card's lines in a
// league (nothing played in round 1) and in a cup (the place line only in
// the group stage), wins, draws and losses by goals alone, the best scorer's
// place in the whole competition with "N/A" lines and line breaks, and the
// rated team row that refuses a club above the player's level and asks to
// confirm any other.
#include "engine/ui/Style.h"

#include "StandingsWorld.h"
#include "career/IChooseLeagueOrTeam.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/Alert.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/TeamInfoView.h"
#include "matchday/ui/TeamRenderWithStar.h"
#include "matchday/ui/TeamStarBar.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace standings;

namespace {

TeamInfoView* card(StandingsWorld& w, int team, const std::string& league, int cupID) {
    TeamInfoView* v = TeamInfoView::create(team, league, cupID);
    w.h().step(2);
    return v;
}

/** A picker with rated team rows that keeps what they answer. */
struct Picker : eng::Component, IChooseLeagueOrTeam {
    std::string value;
    void onSelectTeamOrLeague(const std::string& v) override { value = v; }
};

}  // namespace

TEST(StandingsTeamCard, ALeagueCardInTheFirstRound) {
    StandingsWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), "", 1);
    TeamInfoView* v = card(w, 3, "1_1", 0);
    EXPECT_EQ(v->nameTxt->text(), "T3 - League 1_1");
    EXPECT_FALSE(shown(v->object(), "Panel/cup"));
    EXPECT_EQ(
        v->r1->text(),
        LM::getText("orderAndPoints_",
                    StatisticsUtil::getTeamOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 3), 0, 0));
    EXPECT_EQ(v->r2->text(), LM::getText("winDrawLose_", "0/0/0"));
    EXPECT_EQ(v->r5->text(), LM::getText("goalAndcleansheet_", 0, 0, 0));
    EXPECT_EQ(v->getComponentInChildren<TeamStarBar>(true)->star(), 4);
}

TEST(StandingsTeamCard, ACupCardLosesItsPlaceLineAfterTheGroupStage) {
    StandingsWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 2)), 40);
    CupStatusVO& c = w.w.enter(2, ids(1, 16));
    for (int r = 0; r < 3; ++r) playRound(c);
    const TeamStatusVO* rec = CupSimulator::entrantOf(5, c);
    ASSERT_NE(rec, nullptr);
    c.round = 3;  // the group stage's last round still to come
    TeamInfoView* during = card(w, 5, "", 2);
    EXPECT_TRUE(shown(during->object(), "Panel/cup"));
    EXPECT_EQ(text(during->object(), "Panel/cup"), "Cup 2");
    EXPECT_EQ(during->nameTxt->text(), "T5");
    EXPECT_TRUE(during->r1->object().parent()->activeSelf());
    EXPECT_EQ(during->r1->text(),
              LM::getText("orderAndPoints_", CupSimulator::getTeamOrderInGroupStage(World::loaded(), 5, &c, w.vo()),
                          rec->points(), 2));
    c.round = 4;
    TeamInfoView* after = card(w, 5, "", 2);
    EXPECT_FALSE(after->r1->object().parent()->activeSelf());
    EXPECT_TRUE(after->r2->object().parent()->activeSelf());
    EXPECT_FALSE(after->r5->text().empty());
}

TEST(StandingsTeamCard, WinsDrawsAndLossesCountGoalsOnly) {
    SimpleRoundRecords won, lost, level, shootOut;
    won.myTeamGoals = 2;
    lost.opponentGoals = 1;
    level.myTeamGoals = level.opponentGoals = 1;
    shootOut = level;
    shootOut.myPenGoals = 5;  // won on penalties: still a draw here
    shootOut.opponentPenGoals = 4;
    EXPECT_EQ(TeamInfoView::winDrawLose({won, lost, level, shootOut}), "1/2/1");
}

TEST(StandingsTeamCard, TheBestScorersPlaceIsHisPlaceInTheCompetition) {
    StandingsWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), "", 1);
    std::vector<PlayerScoreVO> sorted;
    for (int team : {2, 3, 4, 5, 5}) sorted.push_back({"P" + std::to_string(sorted.size()), team, 9, false});
    std::string line = TeamInfoView::scorerLine(sorted, 5);
    std::string expected = LM::getText("topScorerForTeam", "P3", 9, 4);
    std::replace(expected.begin(), expected.end(), '|', '\n');
    EXPECT_EQ(line, expected) << "fourth of the league";
    const std::string none = TeamInfoView::assistLine({}, 5);
    EXPECT_NE(none.find("N/A"), std::string::npos);
    EXPECT_EQ(none.find('|'), std::string::npos) << "every | is a line break";
    EXPECT_NE(none.find('\n'), std::string::npos);
}

TEST(StandingsTeamCard, ATeamAboveThePlayersLevelIsRefusedAnyOtherConfirmed) {
    // Club 2 asks for level 50; the others, in a bottom-tier league, level 1; the player is level 1.
    std::string teams = clubs(1, 10, "1_1");
    const std::string two = "<id>2</id>";
    const size_t at = teams.find("<needPlayerLevel>0</needPlayerLevel>", teams.find(two));
    teams.replace(at, 36, "<needPlayerLevel>50</needPlayerLevel>");
    StandingsWorld w(teams, league("1_1", 10, 18, 2, "", "", 0, 0, 1), "", 1);
    eng::ui::Canvas* canvas = eng::ui::Style::canvas("picker", 100);
    auto* picker = canvas->object().addComponent<Picker>();
    SimpleVList* list = ListKit::list(&canvas->object(), "ui/league/TeamRenderWithStar", 0, 0, 0, 0);
    list->setDataProvider(DataProviderUtil::getDataProvier(
        StatisticsUtil::getTeamList(World::loaded(), *CookieForLeague::currentLeagueData(), "1_1")));
    w.h().runFor(1.5f);
    std::vector<TeamRenderWithStar*> rows = rowsOf<TeamRenderWithStar>(list->object());
    ASSERT_GE(rows.size(), 2u);
    const eng::Object& refused = rows[1]->object();
    EXPECT_EQ(text(refused, "Panel/statusTxt"), LM::getText("needLV", 50));
    EXPECT_EQ(refused.find("Panel/statusTxt")->getComponent<eng::ui::Text>()->color, rows[1]->badColor);
    EXPECT_EQ(rows[0]->object().find("Panel/statusTxt")->getComponent<eng::ui::Text>()->color, rows[0]->goodColor);
    ASSERT_TRUE(tap(w.h(), rows[1]->object(), "Panel"));
    EXPECT_EQ(Alert::instance.get(), nullptr) << "refused without a question";
    EXPECT_FALSE(shown(refused, "Panel/selected"));
    w.h().runFor(0.6f);
    ASSERT_TRUE(tap(w.h(), rows[0]->object(), "Panel"));
    w.h().runFor(0.8f);
    Alert* a = Alert::instance.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(text(a->object(), "Panel/Text"), LM::getText("confirmSetTeam", "T1"));
    EXPECT_TRUE(shown(rows[0]->object(), "Panel/selected"));
    EXPECT_EQ(picker->value, "") << "nothing before the OK";
    ASSERT_TRUE(tap(w.h(), a->object(), "Panel/btns/okBtn"));
    w.h().runFor(0.5f);
    EXPECT_EQ(picker->value, "1");
}
