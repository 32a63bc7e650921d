// The scorer and assist boards: the assist board's counts, mark and title, a
// cup board reading the cup's lists even with a league index stored, the
// user's row, and the empty board's notice fading in and out.
#include "StandingsWorld.h"
#include "core/LM.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/LeagueScorerRender.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"

#include <gtest/gtest.h>

using namespace standings;
using Board = ScorerAndAssisterLeaderBoardView;

namespace {

// The same sixteen clubs play league 1_1 and cup 2, so each has two separate status records. Goals
// written to one must not show on a board that reads the other, which is what the cup test relies
// on.
struct BoardWorld : StandingsWorld {
    BoardWorld() : StandingsWorld(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 2)), 1) {
        cupStatus = &w.enter(2, ids(1, 16));
    }
    // Returns a reference into the career's own list, so a test's writes reach the board. They
    // must be made before open(), which builds the rows. An unknown id throws, as there is no
    // record to refer to.
    TeamStatusVO& leagueTeam(int id) {
        for (TeamStatusVO& t : *vo().teamsStatus.find("1_1"))
            if (t.id == id) return t;
        throw std::logic_error("no such club");
    }
    Board* open(const std::string& leagueIndex, int cupID, bool scorers) {
        Board* b = Board::create(leagueIndex, cupID, scorers);
        // The rows are read after these frames, and the frames also count towards the notice's
        // fade: three of them are about 0.05 s.
        h().step(3);
        return b;
    }
    std::vector<LeagueScorerRender*> rows(Board* b) {
        return rowsOf<LeagueScorerRender>(*b->object().find("mask/list"));
    }
    CupStatusVO* cupStatus = nullptr;
};

float noticeAlpha(Board* b) {
    return b->object().find("mask/nodata")->getComponent<eng::ui::CanvasGroup>()->alpha;
}

}  // namespace

// Three rows come from two clubs and the user, ranked together. Club 3's list {0, 4, 0} gives one
// row, "D" with 4, because a zero makes no row; club 5's {2, 0, 0} gives "C" with 2.
TEST(StandingsBoards, TheAssistBoardShowsAssistsWithItsMarkAndTitle) {
    BoardWorld bw;
    bw.leagueTeam(3).aiPlayerAssits = {0, 4, 0};  // "D" of club 3
    bw.leagueTeam(5).aiPlayerAssits = {2, 0, 0};  // "C" of club 5
    // Nine goals would top the list if the assist board read goals by mistake.
    bw.leagueTeam(5).aiPlayerGoals = {9, 0};
    // The user's count comes from his round records and not from a club's list. Three puts him
    // between 4 and 2, so his colour is tested on the middle row.
    RoundRecords mine;
    mine.assist = 3;
    bw.vo().records = {mine};
    bw.vo().myPlayerName = "Ayo";
    Board* b = bw.open("1_1", 0, false);
    EXPECT_EQ(text(b->object(), "top/info/Text"), LM::getText("assistBoard"));
    EXPECT_FALSE(shown(b->object(), "top/iconInfo/icon1"));
    EXPECT_TRUE(shown(b->object(), "top/iconInfo/icon2"));
    EXPECT_FALSE(shown(b->object(), "mask/nodata"));
    std::vector<LeagueScorerRender*> rows = bw.rows(b);
    ASSERT_EQ(rows.size(), 3u);
    const char* names[] = {"D", "Ayo", "C"};
    const char* counts[] = {"4", "3", "2"};
    for (size_t i = 0; i < 3; ++i) {
        const eng::Object& r = rows[i]->object();
        EXPECT_EQ(text(r, "Panel/orderTxt"), std::to_string(i + 1));
        EXPECT_EQ(text(r, "Panel/scoreTxt"), counts[i]);
        EXPECT_EQ(text(r, "Panel/nameTxt"), names[i]);
        EXPECT_EQ(colour(r, "Panel"), i == 1 ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW)
            << "the user's row";
    }
    EXPECT_EQ(text(rows[0]->object(), "Panel/teamTxt"), "T3");
}

// Both a league index and a cup id are passed, and the cup id wins. Club 3's five league goals
// would show as a row if the league were read, so a single row from club 8 proves the choice.
TEST(StandingsBoards, ACupBoardReadsTheCupThoughALeagueIsStored) {
    BoardWorld bw;
    bw.leagueTeam(3).aiPlayerGoals = {5, 0};
    // The clubs entered as ids 1 to 16, so index 7 holds club 8.
    bw.cupStatus->teamsStatus[7].aiPlayerGoals = {0, 2};  // "B" of club 8 in the cup
    Board* b = bw.open("1_1", 2, true);
    EXPECT_EQ(text(b->object(), "top/info/Text"), LM::getText("scorerBoard"));
    EXPECT_TRUE(shown(b->object(), "top/iconInfo/icon1"));
    std::vector<LeagueScorerRender*> rows = bw.rows(b);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(text(rows[0]->object(), "Panel/nameTxt"), "B");
    EXPECT_EQ(text(rows[0]->object(), "Panel/teamTxt"), "T8");
    EXPECT_EQ(text(rows[0]->object(), "Panel/scoreTxt"), "2");
}

// The steps straddle each limit. After opening, 0.05 + 0.2 = 0.25 s is still inside the 0.3 s
// wait, and 0.85 s is past the fade's end at 0.8 s. After the close, 0.6 s finds the notice gone
// but the board alive, and 1.1 s is past its 1 s life.
TEST(StandingsBoards, AnEmptyBoardFadesItsNoticeInAndOutWithTheBoard) {
    BoardWorld bw;
    Board* b = bw.open("1_1", 0, true);  // three frames: 0.05 s
    ASSERT_TRUE(shown(b->object(), "mask/nodata"));
    EXPECT_EQ(text(b->object(), "mask/nodata"), LM::getText("noScorers"));
    EXPECT_TRUE(bw.rows(b).empty());
    EXPECT_FLOAT_EQ(noticeAlpha(b), 0.0f);
    bw.h().runFor(0.2f);
    EXPECT_FLOAT_EQ(noticeAlpha(b), 0.0f) << "it waits 0.3 s";
    bw.h().runFor(0.6f);
    EXPECT_FLOAT_EQ(noticeAlpha(b), 1.0f) << "opaque 0.5 s later";
    // The board is destroyed during the test, so the plain pointer may be used only while this
    // weak one still holds.
    eng::Weak<Board> w(b);
    b->close();
    bw.h().runFor(0.6f);
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(noticeAlpha(b), 0.0f);
    bw.h().runFor(0.5f);
    EXPECT_FALSE(w) << "the board goes 1 s after its close";
}
