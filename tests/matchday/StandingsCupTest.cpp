// The cup tabs: the bracket's stages, rounds and legs for a 16-team cup and
// a 32-team two-legged one, the third-place box, the results as the bracket
// writes them, and the group tables with national flags and the user's own
// side lit in both.
#include "StandingsWorld.h"
#include "core/LM.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/CupGroupRender.h"
#include "matchday/ui/CupGroupStageView.h"
#include "matchday/ui/KnockoutRender.h"
#include "matchday/ui/KnockoutView.h"
#include "simulation/CupEncounterUtil.h"

#include <gtest/gtest.h>

using namespace standings;

namespace {

// Creates the bracket and runs three frames, so that its boxes hold their ties before a test reads
// them. Rounds the test needs must be played before this call.
KnockoutView* bracket(StandingsWorld& w, int cupID) {
    KnockoutView* v = KnockoutView::create(cupID);
    w.h().step(3);
    return v;
}

std::string panel(const std::string& path) {
    return KnockoutView::PANEL + "/" + path;
}

}  // namespace

// Stages are keyed by the teams left in them: 8 for the quarter-finals, 4 for the semi-finals. Key
// 1 is the final and key 2 the third-place box. Sixteen teams play three group rounds, so stage 8
// starts at round 4.
TEST(StandingsCup, A16TeamBracketStartsAtTheQuarterFinals) {
    StandingsWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 3)), 1);
    CupStatusVO& c = w.w.enter(3, ids(1, 16));
    // The quarter-finals take their teams from the group tables, so all three group rounds come
    // first.
    for (int r = 0; r < 3; ++r) playRound(c);
    KnockoutView* v = bracket(w, 3);
    const eng::Object& o = v->object();
    EXPECT_FALSE(shown(o, panel("zone1/g16")));
    EXPECT_FALSE(shown(o, panel("zone2/g16")));
    EXPECT_FALSE(shown(o, panel("lines")));
    EXPECT_TRUE(shown(o, panel("lines2")));
    ASSERT_EQ(v->dic[2].size(), 1u);
    EXPECT_FALSE(v->dic[2][0]->object().activeSelf()) << "no third-place match: its box hides";
    EXPECT_EQ(v->getRoundByStage(8), 4);
    const std::vector<EncounterVO> quarters = CupEncounterUtil::getEncounterList(World::loaded(), 4, c);
    ASSERT_EQ(quarters.size(), 4u);
    ASSERT_EQ(v->dic[8].size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        KnockoutRender* box = v->dic[8][i].get();
        ASSERT_NE(box, nullptr);
        const EncounterVO* e = box->dataAs<EncounterVO>();
        ASSERT_NE(e, nullptr) << "box " << i;
        // The tie's group number is its place in the bracket, so box 0 must hold tie 0; any other
        // order would put teams on the wrong path.
        EXPECT_EQ(e->group, static_cast<int>(i)) << "ties in bracket order";
        EXPECT_EQ(box->round, 4);
        // The four boxes are split between the halves: 0 and 1 in zone 1, 2 and 3 in zone 2.
        EXPECT_EQ(box->zone, i < 2 ? 1 : 2);
    }
    // The box exists before its tie does. Its data is then null, and code that reads a box has to
    // allow for that.
    EXPECT_EQ(v->dic[4][0]->dataAs<EncounterVO>(), nullptr) << "semi-finals not drawn yet";
    EXPECT_EQ(v->dic[4][0]->teamTxt->text(), LM::getText("toBeDecided")) << "an undrawn tie says so";
    EXPECT_EQ(v->dic[1][0]->teamTxt->text(), LM::getText("toBeDecided"));
}

// With two legs a stage takes two rounds, and getRoundByStage gives the first of them. Six group
// rounds put the last 16 at rounds 7 and 8, the quarter-finals at 9, the semi-finals at 11 and the
// single final at 13.
TEST(StandingsCup, A32TeamTwoLeggedBracketShowsBothLegsButTheFinals) {
    StandingsWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B', 1)), 1);
    CupStatusVO& c = w.w.enter(1, ids(1, 32));
    for (int r = 0; r < 8; ++r) playRound(c);  // six group rounds and both legs of the last 16
    KnockoutView* v = bracket(w, 1);
    const eng::Object& o = v->object();
    EXPECT_TRUE(shown(o, panel("zone1/g16")));
    EXPECT_TRUE(shown(o, panel("lines")));
    EXPECT_FALSE(shown(o, panel("lines2")));
    EXPECT_FALSE(v->dic[2][0]->object().activeSelf());
    struct Stage {
        int stage, round;
        size_t boxes;
    };
    // The first entry names its type so that the list's element type can be deduced; the bare
    // braces after it could not supply it.
    for (Stage s : {Stage{16, 7, 8}, {8, 9, 4}, {4, 11, 2}, {1, 13, 1}}) {
        SCOPED_TRACE(s.stage);
        EXPECT_EQ(v->getRoundByStage(s.stage), s.round);
        ASSERT_EQ(v->dic[s.stage].size(), s.boxes);
        for (const auto& b : v->dic[s.stage])
            EXPECT_EQ(shown(b->object(), "Panel/leg2"), s.stage != 1) << "the final is one match";
    }
    // A last-16 tie with both legs played: each leg's score, team 1's goals first.
    KnockoutRender* box = v->dic[16][0].get();
    const EncounterVO* e = box->dataAs<EncounterVO>();
    ASSERT_NE(e, nullptr);
    // Leg 0 is round 7 and leg 1 is round 8. Both are asked for with the teams in the same order,
    // so the second leg's score is also given from team 1's side, although the home side changes.
    for (int leg = 0; leg < 2; ++leg) {
        std::optional<MatchResult> m = CupSimulator::getKnokoutResult(7 + leg, e->team1, e->team2, &c);
        ASSERT_TRUE(m);
        EXPECT_EQ(text(box->object(), leg == 0 ? "Panel/leg1/resTxt1" : "Panel/leg2/resTxt2"),
                  KnockoutRender::resultText(m->team1Goals, m->team2Goals));
    }
    EXPECT_EQ(KnockoutRender::resultText(2, 1), "2   :   1");
}

// The user's side here is a nation, so the highlight must follow myNationalTeam and not his club.
// The test looks at the group tables after one round, then finishes the group stage and looks at
// the bracket.
TEST(StandingsCup, TheUsersSideIsLitInItsGroupAndItsBracketBox) {
    // A national cup of 16 nations: the user's club 1 plays for nation 10001.
    std::string nations, teams = clubs(1, 10, "1_1");
    // Ids 10000 to 10015 stay clear of the clubs' 1 to 10, so an id tells a nation from a club.
    // The value passed with each falls from 80 to 65, which gives the user's nation 79.
    for (int n = 10000; n < 10016; ++n) {
        nations += nation(n, 1);
        teams += nationalTeam(n, 80.0f - static_cast<float>(n - 10000));
    }
    CupLayout layout = format('C', 5);
    layout.national = true;
    StandingsWorld w(teams, league("1_1", 10, 18), cup(layout), 1, nations);
    // Set before the cup is entered and the views are built, as both the tables and the boxes
    // compare their teams with it.
    w.vo().myNationalTeam = 10001;
    CupStatusVO& c = w.w.enter(5, ids(10000, 16));
    playRound(c);
    CupGroupStageView* groups = CupGroupStageView::create(5);
    w.h().step(3);
    std::vector<CupGroupRender*> rows = rowsOf<CupGroupRender>(*groups->object().find("mask/list"));
    // Sixteen nations in groups of four make four tables.
    ASSERT_EQ(rows.size(), 4u);
    for (CupGroupRender* g : rows) {
        const eng::Object& row = g->object();
        EXPECT_EQ(text(row, "Panel/title/Text"), LM::getText("group_", CupSimulator::teamGroupNames[g->renderOrder]));
        // The expected order is worked out from the played results by the simulator and not
        // written down here. The group is taken from the row's own renderOrder, so the order in
        // which the rows were found does not matter.
        const std::vector<TeamStatusVO> table =
            CupSimulator::getGroupStageTeams(World::loaded(), g->renderOrder, &c, true, w.vo());
        for (size_t i = 0; i < table.size(); ++i) {
            const std::string line = "Panel/t" + std::to_string(i);
            EXPECT_EQ(text(row, line + "/info/Panel/nameTxt"), "N" + std::to_string(table[i].id));
            EXPECT_TRUE(shown(row, line + "/info/Panel/flag"));
            auto* hl = row.find(line + "/info/Panel")->getComponent<eng::ui::HorizontalLayoutGroup>();
            EXPECT_EQ(hl->padding.left, CupGroupRender::FLAG_INSET);
            EXPECT_EQ(hl->childAlignment, eng::TextAnchor::MiddleLeft);
            // One round has been played, so each side in the table shows one match.
            EXPECT_EQ(text(row, line + "/pTxt"), "1");
            EXPECT_EQ(colour(row, line), table[i].id == 10001 ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW);
        }
    }
    // Starts at 1 because the first round was played above; two more complete the three group
    // rounds.
    for (int r = 1; r < 3; ++r) playRound(c);
    KnockoutView* v = bracket(w, 5);
    int lit = 0;
    for (const auto& b : v->dic[8])
        if (const EncounterVO* e = b->dataAs<EncounterVO>()) {
            // The user's nation can be drawn as either side of a tie, so both are compared.
            const bool mine = e->team1 == 10001 || e->team2 == 10001;
            lit += mine;
            EXPECT_EQ(colour(b->object(), "Panel"), mine ? StandingsColors::MY_BOX : StandingsColors::BOX);
        }
    // Whether the nation gets through depends on the simulated results, so the expected count
    // follows them: one lit box if it is still in, none if it went out in the group.
    EXPECT_EQ(lit, CupSimulator::isTeamOutInCup(World::loaded(), 10001, &c) ? 0 : 1);
    EXPECT_TRUE(v->dic[2][0]->object().activeSelf()) << "a third-place match";
}

// The counterpart of the national cup: without a flag the name needs no inset and is centred. No
// round is played, so this also covers a table drawn before the first match.
TEST(StandingsCup, ClubsInAGroupHaveNoFlag) {
    StandingsWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 3)), 1);
    w.w.enter(3, ids(1, 16));
    CupGroupStageView::create(3);
    w.h().step(3);
    // Any of the group rows will do, since none of them may show a flag.
    CupGroupRender* g = eng::Object::findObjectOfType<CupGroupRender>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(shown(g->object(), "Panel/t0/info/Panel/flag"));
    auto* hl = g->object().find("Panel/t0/info/Panel")->getComponent<eng::ui::HorizontalLayoutGroup>();
    EXPECT_EQ(hl->padding.left, 0);
    EXPECT_EQ(hl->childAlignment, eng::TextAnchor::MiddleCenter);
    EXPECT_EQ(text(g->object(), "Panel/t0/pTxt"), "0") << "nothing played yet";
}
