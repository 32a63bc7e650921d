// The round's results and the mini standings: the five places around the
// user's club, a round of one result going straight on, the cup group table
// through the group stage's last round and the small bracket after it (a first
// leg, a tie won with the next opponent to the right, a semi-final lost with
// the third-place match below), the bottom figures, what the close asks of
// the services and the step to the skill screen or the hub.
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

#include "StandingsWorld.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/LeagueOrCupEndView.h"
#include "core/LM.h"
#include "core/career/ExpUtil.h"
#include "core/ui/Alert.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/AllMatchResultView.h"
#include "matchday/ui/MatchNames.h"
#include "matchday/ui/SimpleLeaderBoardRender.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "progression/ui/AssignSkillView.h"
#include "services/UAManager.h"
#include "simulation/CupEncounterUtil.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace standings;
using Mini = SimpleLeaderboardView;

namespace {

/** A cup of the given format over 40 clubs. The user's club starts as club 40, in no cup, so every match of a
 *  round played is played; then userIs makes him a side of a tie that was played. */
struct CupDay : StandingsWorld {
    CupDay(char f, int cupID = 1)
        : StandingsWorld(clubs(1, 40, "1_1"), league("1_1", 40, 78), cup(format(f, cupID)), 40), id(cupID) {
        status = &w.enter(cupID, ids(1, format(f).maxTeams));
    }
    /** Plays rounds until the cup's round is next. */
    void playUntil(int next) {
        while (status->round < next) playRound(*status);
    }
    /** The user's club becomes team and his fixture of that cup round the session's fixture. */
    void userIs(int team, int cupRound) {
        vo().myTeam = team;
        std::shared_ptr<EncounterVO> e = CupEncounterUtil::getEncounterVO(World::loaded(), team, cupRound, *status);
        ASSERT_TRUE(e) << "team " << team << " plays round " << cupRound;
        setEvo(*e);
    }
    Mini* mini() {
        Mini* m = Mini::create();
        h().step(3);
        return m;
    }
    int id;
    CupStatusVO* status = nullptr;
};

/** A fixture of league 1_1. */
EncounterVO leagueMatch(int home, int away) {
    EncounterVO e;
    e.team1 = home;
    e.team2 = away;
    e.leagueIndex = "1_1";
    return e;
}

std::string bracketPath(const std::string& path) {
    return Mini::BRACKET + "/" + path;
}

eng::Color lineColour(const eng::Object& root, const std::string& line) {
    eng::Object* l = root.find(bracketPath(line));
    return l->getComponentInChildren<eng::ui::Image>(true)->color;
}

}  // namespace

TEST(StandingsResults, FivePlacesAroundTheUsersClub) {
    struct Case {
        int index, count, first, last;
    };
    // 18 clubs: 1st and 2nd see places 1-5, 10th 8-12, 17th and 18th 14-18; 4 clubs all four.
    for (Case c : {Case{0, 18, 0, 4}, {1, 18, 0, 4}, {9, 18, 7, 11}, {16, 18, 13, 17}, {17, 18, 13, 17}, {2, 4, 0, 3}})
        EXPECT_EQ(Mini::window(c.index, c.count), std::make_pair(c.first, c.last)) << c.index << " of " << c.count;
}

TEST(StandingsResults, TheLeagueMiniStandingsKeepTableOrderWithTheUsersRowLit) {
    StandingsWorld w(clubs(1, 18, "1_1"), league("1_1", 18, 34), "", 10);
    for (TeamStatusVO& t : *w.vo().teamsStatus.find("1_1")) t.win = 30 - t.id;  // the table runs 1..18
    w.vo().round = 5;
    const EncounterVO e = leagueMatch(10, 11);
    w.setEvo(e);
    Mini* m = Mini::create();
    w.h().step(3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Mini::create(), nullptr) << "one at a time";
    EXPECT_FALSE(shown(m->object(), "Panel/knockout"));
    std::vector<SimpleLeaderBoardRender*> rows = rowsOf<SimpleLeaderBoardRender>(*m->object().find("Panel/list"));
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(text(rows[i]->object(), "Panel/info/orderTxt"), std::to_string(8 + i));
        EXPECT_EQ(text(rows[i]->object(), "Panel/pTxt"), "4");
        EXPECT_EQ(colour(rows[i]->object(), "Panel"), i == 2 ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW);
    }
    EXPECT_EQ(text(m->object(), "Panel/top/Text"), MatchNames::fixtureName(e, 4));
    // He is on no board yet: his places read a dash.
    EXPECT_EQ(text(m->object(), "Panel/bottom/goal/Text"), LM::getText("goals") + ":0");
    EXPECT_EQ(text(m->object(), "Panel/bottom/goal/Text2"), LM::getText("order") + ":\xE2\x80\x93")
        << "not in the table: a dash, not N/A";
    EXPECT_EQ(text(m->object(), "Panel/bottom/assist/Text2"), LM::getText("order") + ":\xE2\x80\x93")
        << "not in the table: a dash, not N/A";
}

TEST(StandingsResults, ARoundOfOneResultGoesStraightOn) {
    CupDay d('D');
    d.playUntil(7);  // the final too
    d.userIs(d.status->knokoutTeams1[0].team, 6);
    ASSERT_EQ(CupSimulator::getMatchResults(World::loaded(), 6, d.status).size(), 1u);
    AllMatchResultView* r = AllMatchResultView::create();
    ASSERT_NE(r, nullptr);
    eng::Weak<AllMatchResultView> w(r);
    d.h().step(2);
    EXPECT_FALSE(w) << "no list for a single result";
    LeagueOrCupEndView* end = eng::Object::findObjectOfType<LeagueOrCupEndView>();
    ASSERT_NE(end, nullptr) << "his cup is over";

    // Its Share says where the text went, as a picture's save does.
    d.h().runFor(1.0f);
    ASSERT_TRUE(tap(d.h(), end->object(), "Panel/shareBtn"));
    d.h().step();
    ASSERT_TRUE(Alert::instance) << "the share is told";
    auto* said = Alert::instance->object().find("Panel/Text")->getComponent<eng::ui::Text>();
    const std::string text = said->text();
    const std::string head = LM::getText("sharedTextToFile", "");
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    const std::string path = text.substr(head.size());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    Alert::instance->onOk();
}

TEST(StandingsResults, TheGroupTableStaysThroughTheLastGroupRoundThenTheBracket) {
    CupDay d('D');
    d.playUntil(4);  // round 3, the group stage's last, was just played
    d.userIs(d.status->teamsStatus[0].id, 3);
    Mini* m = d.mini();
    EXPECT_TRUE(shown(m->object(), "Panel/list"));
    EXPECT_TRUE(shown(m->object(), "Panel/title"));
    EXPECT_FALSE(shown(m->object(), "Panel/knockout"));
    EXPECT_EQ(rowsOf<SimpleLeaderBoardRender>(*m->object().find("Panel/list")).size(), 4u);
    EXPECT_EQ(text(m->object(), "Panel/title/info/Text"),
              LM::getText("group_", CupSimulator::getTeamGroupName(World::loaded(), d.vo().myTeam, d.status)));
    eng::Object::destroy(&m->object());
    d.h().step();

    d.playUntil(5);  // a quarter-final
    d.userIs(d.status->knokoutTeams8[0].team, 4);
    m = d.mini();
    EXPECT_FALSE(shown(m->object(), "Panel/list"));
    EXPECT_TRUE(shown(m->object(), "Panel/knockout"));
}

TEST(StandingsResults, AFirstLegLeavesTheTieOpen) {
    CupDay d('B');
    d.playUntil(8);
    d.userIs(d.status->knokoutTeams16[0].team, 7);
    Mini* m = d.mini();
    const eng::Object& o = m->object();
    EXPECT_EQ(text(o, bracketPath("t3")), "?");
    EXPECT_EQ(lineColour(o, "line1"), Mini::UNLIT);
    EXPECT_EQ(lineColour(o, "line2"), Mini::UNLIT);
    EXPECT_EQ(text(o, bracketPath("Text1")), CupSimulator::getRoundName(World::loaded(), d.status, 7, true));
    EXPECT_EQ(text(o, bracketPath("Text2")), CupSimulator::getRoundName(World::loaded(), d.status, 9, true))
        << "the stage after this tie";
    const std::shared_ptr<EncounterVO> e = LeagueSession::instance().evo();
    const MatchResult agg = CupSimulator::getAggMatchResult(World::loaded(), e->team1, e->team2, 7, d.status);
    EXPECT_EQ(text(o, bracketPath("t1")), eng::cat("T", e->team1, " (", agg.team1Goals, ")"));
    EXPECT_EQ(text(o, bracketPath("t2")), eng::cat("T", e->team2, " (", agg.team2Goals, ")"));
}

TEST(StandingsResults, AWonTieSlidesToTheNextOpponent) {
    CupDay d('D');
    d.playUntil(5);
    const int winner = d.status->knokoutTeams4[0].team;
    d.userIs(winner, 4);
    Mini* m = d.mini();
    const eng::Object& o = m->object();
    std::shared_ptr<EncounterVO> next = CupEncounterUtil::getNextEncounter(World::loaded(), winner, *d.status);
    ASSERT_TRUE(next);
    const int opponent = next->team1 == winner ? next->team2 : next->team1;
    EXPECT_EQ(text(o, bracketPath("t4")), "T" + std::to_string(opponent));
    EXPECT_EQ(text(o, bracketPath("t3")), "T" + std::to_string(winner));
    const std::shared_ptr<EncounterVO> e = LeagueSession::instance().evo();
    EXPECT_EQ(lineColour(o, e->team1 == winner ? "line1" : "line2"), Mini::LIT);
    EXPECT_EQ(lineColour(o, e->team1 == winner ? "line2" : "line1"), Mini::UNLIT);
    auto* scroll = o.find("Panel/knockout")->getComponent<eng::ui::ScrollRect>();
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    d.h().runFor(0.9f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 0.01f) << "it waits 1 s";
    d.h().runFor(1.1f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 0.01f);
}

TEST(StandingsResults, ALostSemiFinalScrollsDownToTheThirdPlaceMatch) {
    CupDay d('C');
    d.playUntil(6);  // the semi-finals were played
    const int loser = d.status->knokoutTeams2[0].team;
    d.userIs(loser, 5);
    Mini* m = d.mini();
    const eng::Object& o = m->object();
    std::shared_ptr<EncounterVO> third = CupEncounterUtil::getNextEncounter(World::loaded(), loser, *d.status);
    ASSERT_TRUE(third);
    EXPECT_EQ(text(o, bracketPath("third/t1")), "T" + std::to_string(third->team1));
    EXPECT_EQ(text(o, bracketPath("third/t2")), "T" + std::to_string(third->team2));
    EXPECT_EQ(text(o, bracketPath("third/t3")), "?");
    EXPECT_EQ(text(o, bracketPath("third/Text1")), CupSimulator::getRoundName(World::loaded(), d.status, 6, true));
    EXPECT_EQ(text(o, bracketPath("third/Text2")), CupSimulator::getOrderName(3));
    auto* scroll = o.find("Panel/knockout")->getComponent<eng::ui::ScrollRect>();
    EXPECT_TRUE(scroll->vertical);
    d.h().runFor(2.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.01f);
}

TEST(StandingsResults, TheCloseAsksForTheAdAndGoesToTheSkillsOrTheHub) {
    struct Case {
        const char* what;
        int round;      // the league round the runner left
        int level;      // the player's level
        int skillEach;  // every skill's value
        int lastShown;  // the last level the skill screen showed
        bool skillView;
    };
    const Case cases[] = {
        {"no free point", 6, 1, 0, 1, false},
        {"free points, skills full, level shown", 6, 120, 100, 120, false},
        {"free points, skills full, a new level", 6, 120, 100, 119, true},
        {"free points, skills to grow", 6, 30, 10, 30, true},
        {"round 1 of the first season", 1, 1, 0, 1, false},
        {"the first season's first round, the counter moved on by its runner", 2, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandingsWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), "", 1);
        eng::Object::create("UAManager")->addComponent<UAManager>();
        w.h().step();
        w.vo().round = c.round;
        w.vo().totalWeeks = 5;
        w.vo().exp = ExpUtil::getExp(c.level);
        w.vo().skill = {c.skillEach, c.skillEach, c.skillEach, c.skillEach, c.skillEach};
        w.vo().lastLevelShowed = c.lastShown;
        w.setEvo(leagueMatch(1, 2));
        Mini* m = Mini::create();
        w.h().runFor(1.0f);
        eng::Log::Capture log;
        ASSERT_TRUE(tap(w.h(), m->object(), "Panel/okBtn"));
        // Round 1 has no ad; later rounds the ad (never ready here). The first round's close (the counter
        // at 1, or at 2 once the runner moved it on) gives the first-contract achievement.
        EXPECT_EQ(log.contains("full video not ready"), c.round != 1);
        EXPECT_EQ(log.hasWarning("achievement_first_contract"), c.round <= 2);
        tap(w.h(), m->object(), "Panel/okBtn");  // a second close does nothing
        w.h().runFor(Mini::NEXT_DELAY + 0.1f);
        EXPECT_EQ(Mini::instance.get(), nullptr);
        EXPECT_EQ(AssignSkillView::instance.get() != nullptr, c.skillView);
        EXPECT_EQ(LeagueMainView::instance.get() != nullptr, !c.skillView);
        EXPECT_EQ(count<LeagueMainView>() + count<AssignSkillView>(), 1) << "one next screen";
    }
}
