// The league table and the fixtures tab: played matches, zones and cup marks
// before and after the first round and past the season's end, the mark of the
// cup a place enters, the score box's colour from the selected club's side,
// the user's goals and assists where his records reach, and the club a
// league's fixtures open on.
#include "StandingsWorld.h"
#include "core/LM.h"
#include "core/ui/SimpleVList.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/ChooseTeamView.h"
#include "matchday/ui/LeagueLeaderBoardRender.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/LeagueScheduleRender.h"
#include "matchday/ui/LeagueScheduleView.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/TextRender.h"
#include "simulation/ScheduleVO.h"

#include <gtest/gtest.h>

using namespace standings;
using R = LeagueLeaderBoardRender;

namespace {

/** Ten clubs in league 1_1 (18 rounds, three relegated to 1_2) and ten in 1_2, with three club cups. */
struct TableWorld : StandingsWorld {
    // Clubs 1 to 10 play in 1_1 and 11 to 20 in 1_2, so a club's id alone tells its league. The
    // two leagues name each other as the one below and the one above, with three clubs changing
    // places. Ten clubs meeting twice give 9 x 2 = 18 rounds. The last argument makes club 1 the
    // user's.
    TableWorld()
        : StandingsWorld(clubs(1, 10, "1_1") + clubs(11, 10, "1_2"),
                         league("1_1", 10, 18, 2, "", "1_2", 0, 3) + league("1_2", 10, 18, 2, "1_1", "", 3, 0), cups(),
                         1) {}
    /** Cup 7 takes places 1 and 2 of 1_1, cup 6 places 1 to 4 (listed after 7), cup 3 places 1 to 5. */
    static std::string cups() {
        // The order of this list is part of the test: the ranges overlap from place 1, so the cup
        // listed first decides the mark. Each entry string holds the league, then the first and
        // last place, as in 1_1#1_4 for cup 6.
        std::string out;
        for (auto [id, last] : {std::pair{7, 2}, {6, 4}, {3, 5}}) {
            CupLayout c = format('D', id);
            c.teams = eng::cat("1_1#1_", last);
            out += cupfixture::cup(c);
        }
        return out;
    }
    /** Club i of 1_1 on 20 - i wins: the table runs 1, 2, ... 10. */
    void rank() {
        // From 19 wins for club 1 down to 10 for club 10, with no two alike, so the order never
        // depends on a tie-break.
        for (TeamStatusVO& t : *vo().teamsStatus.find("1_1")) t.win = 20 - t.id;
    }
    // Set the round and the wins before calling this, as the view is built here. The rows returned
    // belong to the scene, so they are only good while the world lives.
    std::vector<R*> tableRows() {
        LeagueLeaderboardView* v = LeagueLeaderboardView::create("1_1");
        h().step(3);
        return rowsOf<R>(*v->object().find("mask/list"));
    }
};

}  // namespace

TEST(StandingsTable, PlayedZonesAndCupMarksFollowTheRound) {
    struct Case {
        const char* what;
        int round;
        int played;
        bool marks;
    };
    // 18 rounds a season: round 1 has nothing played; past the end the played column stops at 18.
    for (const Case& c :
         {Case{"round 1", 1, 0, false}, Case{"round 5", 5, 4, true}, Case{"past the end", 22, 18, true}}) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps the screen and round of one case out of the next.
        TableWorld tw;
        tw.rank();
        tw.vo().round = c.round;
        std::vector<R*> rows = tw.tableRows();
        ASSERT_EQ(rows.size(), 10u);
        // The index starts at 0: i >= 7 means places 8, 9 and 10, and i < 5 means places 1 to 5,
        // the widest range of the three cups.
        for (size_t i = 0; i < rows.size(); ++i) {
            const eng::Object& row = rows[i]->object();
            EXPECT_EQ(text(row, "Panel/info/orderTxt"), std::to_string(i + 1));
            EXPECT_EQ(text(row, "Panel/info/nameTxt"), "T" + std::to_string(i + 1));
            // Played is the round less one, held at the season's length: round 5 gives 4, while
            // round 22 gives 18 and not 21.
            EXPECT_EQ(text(row, "Panel/pTxt"), std::to_string(c.played));
            EXPECT_FALSE(shown(row, "Panel/info/up")) << "no league above";
            EXPECT_EQ(shown(row, "Panel/info/down"), c.marks && i >= 7) << "the bottom three go down";
            EXPECT_EQ(shown(row, "Panel/info/cup"), c.marks && i < 5) << "places 1 to 5 enter a cup";
            // The user's club is club 1, which rank() puts on top, so only the first row has his
            // colour.
            EXPECT_EQ(colour(row, "Panel"), i == 0 ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW);
        }
    }
}

TEST(StandingsTable, ACupMarkIsTheFirstCupThatTakesThePlace) {
    TableWorld tw;
    tw.rank();
    // Any round after the first would do; in round 1 the marks are hidden.
    tw.vo().round = 3;
    std::vector<R*> rows = tw.tableRows();
    ASSERT_EQ(rows.size(), 10u);
    // Takes a place counted from 1, hence the step back to the row's index.
    auto sprite = [&](size_t place) {
        eng::Object* c = rows[place - 1]->object().find("Panel/info/cup");
        return c->getComponent<eng::ui::Image>()->sprite;
    };
    // Places 1-2: cup 7 (listed first); 3-4: cup 6; 5: cup 3, any other id.
    EXPECT_EQ(sprite(1), rows[0]->libCupIcon);
    EXPECT_EQ(sprite(2), rows[0]->libCupIcon);
    EXPECT_EQ(sprite(3), rows[0]->unionCupIcon);
    EXPECT_EQ(sprite(5), rows[0]->championCupIcon);
    // Without this, the checks above could pass with one picture for both cups.
    EXPECT_NE(rows[0]->libCupIcon, rows[0]->unionCupIcon);
    // Place 6 is the first one beyond cup 3's range.
    EXPECT_EQ(R::cupOfPlace("1_1", 6), nullptr);
    EXPECT_EQ(R::cupOfPlace("1_2", 1), nullptr) << "no cup takes that league";
}

TEST(StandingsTable, TheScoreBoxTakesTheSelectedClubsResult) {
    // The row stands alone with no prefab behind it, so the three colours are given by hand.
    LeagueScheduleRender row;
    row.winColor = StandingsColors::WIN;
    row.loseColor = StandingsColors::LOSE;
    row.drawColor = StandingsColors::DRAW;
    struct Case {
        int goals1, goals2, selected;
        eng::Color box;
    };
    // Team 1 is 10, team 2 is 20.
    const Case cases[] = {
        {1, 1, 10, StandingsColors::DRAW}, {2, 2, 20, StandingsColors::DRAW}, {0, 2, 20, StandingsColors::WIN},
        {0, 2, 10, StandingsColors::LOSE}, {3, 1, 10, StandingsColors::WIN},  {3, 1, 20, StandingsColors::LOSE},
    };
    // The goals stay in the fixture's order whichever club is selected: 3-1 is a win for 10 and a
    // loss for 20.
    for (const Case& c : cases) {
        ScheduleVO e;
        e.team1 = 10;
        e.team2 = 20;
        e.team1Goals = c.goals1;
        e.team2Goals = c.goals2;
        e.isDone = true;
        EXPECT_EQ(row.boxColor(e, c.selected), c.box) << c.goals1 << "-" << c.goals2 << " for " << c.selected;
    }
}

TEST(StandingsTable, TheUsersLineShowsWhereHisRecordsReach) {
    TableWorld tw;
    // Two records cover rounds 1 and 2; round 1 reads the first, with 2 goals and 1 assist.
    RoundRecords r1, r2;
    r1.playerGoals = 2;
    r1.assist = 1;
    tw.vo().records = {r1, r2};
    ScheduleVO e;
    e.leagueIndex = "1_1";
    e.team1 = 3;
    e.team2 = 1;
    e.isDone = true;
    e.round = 1;
    EXPECT_EQ(LeagueScheduleRender::myLine(e), LM::getText("myGoalAndAssit", 2, 1));
    e.round = 3;
    EXPECT_EQ(LeagueScheduleRender::myLine(e), "") << "beyond his two records";
    // Each condition is put back before the next is broken, so every empty line has a single
    // cause.
    e.round = 1;
    e.team2 = 4;
    EXPECT_EQ(LeagueScheduleRender::myLine(e), "") << "not his club's match";
    e.team2 = 1;
    e.isDone = false;
    EXPECT_EQ(LeagueScheduleRender::myLine(e), "") << "not played";
}

TEST(StandingsTable, FixturesOpenOnTheUsersClubOrTheLeaguesFirst) {
    TableWorld tw;
    tw.vo().round = 3;
    LeagueScheduleView* mine = LeagueScheduleView::create("");
    LeagueScheduleView* other = LeagueScheduleView::create("1_2");
    tw.h().step(3);
    EXPECT_EQ(mine->leagueIndex, "1_1");
    EXPECT_EQ(mine->selectedTeam, 1);
    // The user has no club in 1_2, so its first club, 11, is selected.
    EXPECT_EQ(other->selectedTeam, 11);
    EXPECT_EQ(text(other->object(), "top/Image/Text"), LM::getText("fixtures") + " - T11");
    std::vector<LeagueScheduleRender*> rows = rowsOf<LeagueScheduleRender>(*other->object().find("mask/list"));
    EXPECT_EQ(rows.size(), 18u) << "one row per league week";
}

TEST(StandingsTable, TheSideButtonPicksAnotherClubsFixtures) {
    TableWorld tw;
    tw.vo().round = 3;
    LeagueScheduleView* v = LeagueScheduleView::create("1_1");
    // tap() aims at where the button is at that moment, so the screen gets time to run first.
    tw.h().runFor(1.5f);
    ASSERT_TRUE(tap(tw.h(), v->object(), "top/teamBtn"));
    tw.h().runFor(1.5f);
    ChooseTeamView* picker = eng::Object::findObjectOfType<ChooseTeamView>();
    ASSERT_NE(picker, nullptr);
    std::vector<TextRender*> rows = rowsOf<TextRender>(*picker->object().find("Panel/mask/list"));
    ASSERT_EQ(rows.size(), 10u) << "the league's clubs in the record's order";
    EXPECT_EQ(text(rows[4]->object(), "Panel/Text"), "T5");
    ASSERT_TRUE(tap(tw.h(), rows[4]->object(), "Panel"));
    // The choice changes with the tap, but the title is read only after the old rows have left and
    // the list is refilled.
    EXPECT_EQ(v->selectedTeam, 5);
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->inputEnabled) << "no input while the rows change";
    // The extra 0.1 s carries the clock past the end of both phases; input returns after a further
    // wait.
    tw.h().runFor(ALeagueLeaderBoard::ROWS_OUT_SECONDS + ALeagueLeaderBoard::REFILL_SECONDS + 0.1f);
    EXPECT_EQ(text(v->object(), "top/Image/Text"), LM::getText("fixtures") + " - T5");
    tw.h().runFor(ALeagueLeaderBoard::INPUT_BACK_SECONDS);
    EXPECT_TRUE(v->getComponent<eng::ui::Canvas>()->inputEnabled);
    EXPECT_EQ(eng::Object::findObjectOfType<ChooseTeamView>(), nullptr);
}
