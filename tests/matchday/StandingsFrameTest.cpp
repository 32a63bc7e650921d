// The tables screen's frame: the competition and tab it opens on, the tabs a
// league and a cup offer, the tab lock after a switch, the competition picker
// and its hint flag, and the hand-over after a competition switch, which a
// tab press or a close cancels so that one tab view shows, or none.
#include "engine/core/Prefs.h"
#include "engine/ui/Selectable.h"

#include "StandingsWorld.h"
#include "career/ui/LeagueMainView.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "matchday/ui/CupGroupStageView.h"
#include "matchday/ui/KnockoutView.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/LeagueScheduleView.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"

#include <gtest/gtest.h>

using namespace standings;
using F = LeagueAndCupInfoView;

namespace {

/** Club 1 in a 16-club league with cup 2 (16 teams, one leg) played on even league rounds. */
struct FrameWorld : StandingsWorld {
    FrameWorld() : StandingsWorld(clubs(1, 16, "1_1"), league("1_1", 16, 30), cupXml(), 1) {
        cup = &w.enter(2, ids(1, 16));
    }
    // Static because the base class is built from its result before the FrameWorld itself exists.
    static std::string cupXml() {
        CupLayout d = format('D', 2);
        // Entry n is the league round on which cup round n falls: cup rounds 1 to 3, the groups,
        // on 2, 4 and 6, the quarter-finals (cup round 4) on 8 and the final (6) on 12.
        d.rounds = "2|4|6|8|10|12";
        return cupfixture::cup(d);
    }
    /** The frame opened and its first tab view made. */
    F* open() {
        F* f = F::create();
        h().step(3);
        return f;
    }
    CupStatusVO* cup = nullptr;
};

// The shown tab's button is the one that cannot be pressed. The check fails on an equal pair: with
// tab 1 shown, button 1 still pressable (true, true) or button 3 dead (false, false). Null buttons
// are skipped.
bool tabsAsShown(const F& f) {
    for (size_t i = 0; i < f.tabBtns.size(); ++i)
        if (const eng::ui::Button* b = f.tabBtns[i].get();
            b && b->interactable == (static_cast<int>(i) == f._currentTable))
            return false;
    return true;
}

}  // namespace

TEST(StandingsFrame, OpensOnTheCompetitionOfTheUsersFixture) {
    struct Case {
        const char* what;
        int leagueRound, cupRound;
        bool cup;
        int tab;
    };
    const Case cases[] = {
        {"a league round", 1, 1, false, F::TAB_TABLE},
        {"a cup group round", 2, 1, true, F::TAB_TABLE},
        {"a cup knockout round", 8, 4, true, F::TAB_KNOCKOUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameWorld fw;
        // The frame picks its competition as it opens, so both round counters are set before that.
        // The cup is not played up to round 4, which is why the quarter-final draw is filled in by
        // hand as well.
        fw.vo().round = c.leagueRound;
        fw.cup->round = c.cupRound;
        // The quarter-finalists, paired by tie number: club 1 meets club 5 in tie 0.
        fw.cup->knokoutTeams8 = {{1, 0}, {5, 0}, {9, 1}, {13, 1}, {2, 2}, {6, 2}, {10, 3}, {14, 3}};
        F* f = fw.open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->isLeague(), !c.cup);
        // A cup id of 0 stands for a league.
        EXPECT_EQ(f->cupID, c.cup ? 2 : 0);
        EXPECT_EQ(f->_currentTable, c.tab);
        EXPECT_EQ(text(f->object(), "Panel/top/league/Text"), c.cup ? "Cup 2" : "League 1_1");
        EXPECT_EQ(text(f->object(), "Panel/top/btns/table/Text"), LM::getText(c.cup ? "groupTab" : "table"));
        EXPECT_EQ(shown(f->object(), "Panel/top/btns/knockout"), c.cup);
        EXPECT_TRUE(tabsAsShown(*f));
        ALeagueLeaderBoard* v = f->currentView();
        ASSERT_NE(v, nullptr);
        // The tab is looked at before the kind of competition, since a cup can open on its groups
        // or on its bracket.
        if (c.tab == F::TAB_KNOCKOUT)
            EXPECT_NE(dynamic_cast<KnockoutView*>(v), nullptr);
        else if (c.cup)
            EXPECT_NE(dynamic_cast<CupGroupStageView*>(v), nullptr);
        else
            EXPECT_NE(dynamic_cast<LeagueLeaderboardView*>(v), nullptr);
    }
}

TEST(StandingsFrame, ALeagueChosenOnTheBracketTabShowsItsTable) {
    FrameWorld fw;
    fw.vo().round = 2;
    F* f = fw.open();
    fw.h().runFor(1.0f);
    ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/btns/knockout"));
    fw.h().step(2);
    ASSERT_EQ(f->_currentTable, F::TAB_KNOCKOUT);
    ASSERT_NE(dynamic_cast<KnockoutView*>(f->currentView()), nullptr);
    // The picker answers with a league: the bracket leaves, the league's table comes a hand-over later.
    f->onCompetitionChosen("1_1", 0);
    // The tab, its label and the buttons change at once; the new view waits for the hand-over. A
    // league has no bracket, so the tab falls back to the table.
    EXPECT_EQ(f->_currentTable, F::TAB_TABLE);
    EXPECT_FALSE(shown(f->object(), "Panel/top/btns/knockout"));
    EXPECT_EQ(text(f->object(), "Panel/top/btns/table/Text"), LM::getText("table"));
    EXPECT_TRUE(f->isHandingOver());
    // Runs past the end of the hand-over, so the counts see the settled state: the bracket
    // destroyed and one table made, not two.
    fw.h().runFor(f->hideDuration + 0.2f);
    EXPECT_EQ(count<KnockoutView>(), 0);
    EXPECT_EQ(count<LeagueLeaderboardView>(), 1);
    EXPECT_TRUE(tabsAsShown(*f));
}

TEST(StandingsFrame, TabPressesWithinTheLockSwitchOnce) {
    FrameWorld fw;
    F* f = fw.open();
    fw.h().runFor(1.0f);
    ASSERT_TRUE(f->isLeague());
    ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/btns/fixtures"));
    ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/btns/scorers"));  // two frames later: within 0.2 s
    // Both taps landed, yet the second changed nothing: neither the tab nor the views moved on to
    // the scorers.
    EXPECT_EQ(f->_currentTable, F::TAB_FIXTURES);
    EXPECT_EQ(count<LeagueScheduleView>(), 1);
    EXPECT_EQ(count<ScorerAndAssisterLeaderBoardView>(), 0);
    // The lock began at the first press, so a full lock's length from here surely ends it.
    fw.h().runFor(F::SWITCH_LOCK_SECONDS);
    ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/btns/scorers"));
    EXPECT_EQ(f->_currentTable, F::TAB_SCORERS);
    fw.h().step();
    EXPECT_EQ(count<LeagueScheduleView>(), 0) << "the old tab view goes at once";
    EXPECT_EQ(count<ScorerAndAssisterLeaderBoardView>(), 1);
    EXPECT_TRUE(tabsAsShown(*f));
}

TEST(StandingsFrame, TheCompetitionButtonOpensThePickerOnTheShownKind) {
    for (bool cupShown : {false, true}) {
        SCOPED_TRACE(cupShown ? "a cup" : "a league");
        FrameWorld fw;
        // Round 2 carries cup round 1 and round 1 has no cup match, so the round alone decides
        // which kind the frame shows.
        fw.vo().round = cupShown ? 2 : 1;
        F* f = fw.open();
        fw.h().runFor(1.0f);
        ASSERT_FALSE(Cookie::cupHint());
        ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/league"));
        EXPECT_TRUE(Cookie::cupHint()) << "the cup hint is seen for good";
        ChooseCupOrLeagueView* p = eng::Object::findObjectOfType<ChooseCupOrLeagueView>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tabIndex, cupShown ? ChooseCupOrLeagueView::CUP_TAB : ChooseCupOrLeagueView::LEAGUE_TAB);
        eng::Object::destroy(&p->object());
        // The flag is kept in the preferences. Removing it lets the next pass start with the hint
        // unseen, as the check before its tap demands.
        eng::Prefs::deleteKey("cupHint");
        fw.h().step();
    }
}

TEST(StandingsFrame, APressOrACloseDuringTheHandOverLeavesOneTabViewOrNone) {
    for (bool closeIt : {false, true}) {
        SCOPED_TRACE(closeIt ? "close" : "tab press");
        FrameWorld fw;
        F* f = fw.open();
        fw.h().runFor(1.0f);
        f->onCompetitionChosen("", 2);  // the cup: its groups would come a hand-over later
        // Half a second falls inside the hand-over, which the next check confirms; had it ended
        // already, there would be nothing to cancel.
        fw.h().runFor(0.5f);
        ASSERT_TRUE(f->isHandingOver());
        if (closeIt) {
            ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/backBtn"));
        } else {
            ASSERT_TRUE(tap(fw.h(), f->object(), "Panel/top/btns/knockout"));
        }
        EXPECT_FALSE(f->isHandingOver()) << "the pending view is cancelled";
        // Long enough for a view that was not cancelled to turn up and be counted.
        fw.h().runFor(2.0f);
        // Counting the three kinds together catches a leftover: a groups view arriving beside the
        // bracket would make 2.
        const int views = count<LeagueLeaderboardView>() + count<CupGroupStageView>() + count<KnockoutView>();
        if (closeIt) {
            EXPECT_EQ(views, 0);
            EXPECT_EQ(count<F>(), 0);
            EXPECT_TRUE(LeagueMainView::instance) << "the hub is back";
        } else {
            EXPECT_EQ(views, 1);
            EXPECT_EQ(count<KnockoutView>(), 1);
        }
    }
}
