// The history screen: its pages (stored seasons and the running one), the
// totals, the loading cover and a close under it, the page texts and the
// honour badges with their cards.

#include "CareerScreensFixture.h"
#include "career/HistoryParser.h"
#include "career/ui/LeagueHistoryRender.h"
#include "career/ui/LeagueHistoryView.h"
#include "career/ui/RetireView.h"
#include "core/LM.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/ViewFlipper.h"
#include "services/ui/AchievementIntroView.h"
#include "services/ui/SubmitScoreView.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using careerscreens::shown;
using careerscreens::text;

// These formatters are static and need no screen, so their edge values are checked here directly
// and the screen tests below can rely on them.
TEST(HistoryPageTexts, FormattersReadAsTheyShouldForEmptyAndRoundedFigures) {
    EXPECT_EQ(LeagueHistoryRender::getOrderStr(-1), "N/A");
    EXPECT_EQ(LeagueHistoryRender::getOrderStr(0), "N/A");
    EXPECT_EQ(LeagueHistoryRender::getOrderStr(3), "3");
    // Dividing zero by zero in float gives NaN, the natural result of a ratio with nothing counted
    // yet, so the formatter has to turn it into a plain 0%.
    EXPECT_EQ(LeagueHistoryRender::getPercentStr(std::numeric_limits<float>::quiet_NaN()), "0%");
    EXPECT_EQ(LeagueHistoryRender::getPercentStr(0), "0%");
    // 0.125 is exact in binary, so the percentage is a true tie at 12.5. Rounding halves up would
    // give 13, while rounding to even gives 12. A value such as 0.135 is stored inexactly and
    // would not show the rule.
    EXPECT_EQ(LeagueHistoryRender::getPercentStr(0.125f), "12%") << "a half goes to the even neighbour";
    EXPECT_EQ(LeagueHistoryRender::getPercentStr(1), "100%");
    EXPECT_EQ(LeagueHistoryRender::oneDecimal(2.0f / 3.0f), "0.7");
    EXPECT_EQ(LeagueHistoryRender::oneDecimal(0), "0.0");
    HistroyVO empty;
    // With no training done the average has a divisor of zero and must still read as a number.
    empty.trainTimes = 0;
    EXPECT_EQ(LeagueHistoryRender::getTrainAvgGoals(empty), "0.0");
    const HistoryParser none(World::loaded(), empty);
    EXPECT_EQ(LeagueHistoryRender::getBiggestWinStr(none), LeagueHistoryRender::NONE) << "no win: no score";
    EXPECT_EQ(LeagueHistoryRender::getBiggestLoseStr(none), LeagueHistoryRender::NONE) << "no defeat: not 0:0";
    HistroyVO season;
    // Points stand for results here: 3 is a win, 1 a draw, 0 a defeat. The five records hold two
    // 3s, one 1 and two 0s, which gives 2/1/2.
    for (int points : {3, 1, 0, 3, 0}) {
        RoundRecords r;
        r.points = points;
        season.roundRecords.push_back(r);
    }
    EXPECT_EQ(LeagueHistoryRender::getWinDrawLose(season), "2/1/2");
}

struct HistoryScreen : careerscreens::Season {
    // Collects the page renderers under the flipper's content in their order there. The tests
    // below index the result, so listed[0] has to be the leftmost, oldest season.
    std::vector<LeagueHistoryRender*> pages(LeagueHistoryView& v) {
        return standings::rowsOf<LeagueHistoryRender>(*v.object().find("Panel/pages/Viewport/Content"));
    }
};

TEST_F(HistoryScreen, AFirstSeasonShowsOnePageWithItsFiguresAndHonours) {
    RoundRecords r;
    r.myTeam = 13;
    r.points = 3;
    r.playerGoals = 3;  // a hat-trick
    r.myTeamGoals = 3;
    // The records are replaced before the view is created, because the page and the totals are
    // built from them while the view loads.
    vo.records = {r};
    LeagueHistoryView* v = LeagueHistoryView::create();
    // The two waits stand on either side of the loading: half a second in, the cover must be up,
    // and after three seconds in all it must be gone with the pages in place.
    h.runFor(0.5f);
    EXPECT_TRUE(shown(v->object(), "Panel/mask/loading")) << "the cover is up while the pages come";
    h.runFor(2.5f);
    EXPECT_FALSE(shown(v->object(), "Panel/mask/loading"));
    auto listed = pages(*v);
    ASSERT_EQ(listed.size(), 1u);
    // One record with 3 goals and no assist sums to 1 game, 3 goals, 0 assists. The line is
    // checked through the text table first and then as the literal English, so a wrong template is
    // caught as well.
    EXPECT_EQ(text(v->object(), "Panel/totalInfo/infoTxt"), LM::getText("totalInfo_", 1, 3, 0));
    // Counts read right in the singular too (no "1 games", no "1 times"), and a season without a
    // defeat shows none rather than 0:0.
    ASSERT_EQ(LM::getText("quit"), "Quit") << "the fixture plays in English";
    EXPECT_EQ(text(v->object(), "Panel/totalInfo/infoTxt"), "Games 1 · goals 3 · assists 0");
    LeagueHistoryRender* page = listed.front();
    // Three goals in one match average 3.0, and the 1 after the goal count is his place in the
    // scorers' table.
    EXPECT_EQ(text(page->object(), "Panel/infoList/l6/Text"), LM::getText("goalAndOrder_", 3, 1, "3.0", "100%"));
    EXPECT_EQ(text(page->object(), "Panel/infoList/l7/Text"), LM::getText("assistAndOrder_", 0, "N/A", "0.0"))
        << "no assist: not in the assist table";
    EXPECT_EQ(text(page->object(), "Panel/infoList/l9/Text"), LM::getText("freekick_", 0, 0, "0%"));
    for (eng::ui::Text* t : page->object().getComponentsInChildren<eng::ui::Text>(true)) {
        // The leading space matters: " 1 times" does not match inside "11 times", so correct
        // plurals ending in 1 pass.
        EXPECT_EQ(t->text().find(" 1 times"), std::string::npos) << t->text();
        EXPECT_EQ(t->text().find(" 1 games"), std::string::npos) << t->text();
        EXPECT_EQ(t->text().find("defeat 0:0"), std::string::npos) << t->text();
    }
    EXPECT_TRUE(page->honourEarned(6)) << "the hat-trick";
    EXPECT_FALSE(page->honourEarned(3));

    // The cups tab.
    ASSERT_TRUE(standings::tap(h, page->object(), "Panel/top/btn2"));
    // Tabs count from 0, so the second button selects tab 1 and switchTab(0) below goes back to
    // the honours.
    EXPECT_EQ(page->_tab, 1);
    EXPECT_TRUE(shown(page->object(), "Panel/noCup"));
    EXPECT_FALSE(shown(page->object(), "Panel/honors"));

    // A badge without its honour opens its card as not earned.
    page->switchTab(0);
    // Badge 3 was shown above to be unearned. The card must carry the same id and take its unlock
    // state from the page.
    page->onClickAchievement(3);
    h.runFor(0.5f);
    auto cards = eng::Object::findObjectsOfType<AchievementIntroView>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front()->id, 3);
    EXPECT_FALSE(cards.front()->unlock);
}

TEST_F(HistoryScreen, StoredSeasonsComeFirstAndTheNewestPageOpens) {
    HistroyVO old;
    old.team = 21;
    old.leagueIndex = "1_3";
    old.year = 2018;
    old.season = 1;
    old.careerID = vo.careerID;
    // The season is stored under the running career's id and slot before the view opens, so that
    // the view finds it as this career's past.
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), vo.saveSlotID, {old});
    vo.season = 2;
    LeagueHistoryView* v = LeagueHistoryView::create();
    h.runFor(3.0f);
    auto listed = pages(*v);
    ASSERT_EQ(listed.size(), 2u);
    // Stored seasons lead and the running one closes the row: club 21 from the history, then club
    // 13 from the live career.
    EXPECT_EQ(listed[0]->dataAs<HistroyVO>()->team, 21);
    EXPECT_EQ(listed[1]->dataAs<HistroyVO>()->team, 13);
    EXPECT_NE(text(listed[0]->object(), "Panel/infoList/title/Text").find("2018"), std::string::npos);
    // The flipper's index counts from 0, so 1 is the last of the two pages, the running season.
    EXPECT_EQ(v->object().find("Panel/pages")->getComponent<ViewFlipper>()->currentRenderDex(), 1);
}

TEST_F(HistoryScreen, TheBackKeyClosesTheBoardsPopUpFirstThenTheScreen) {
    // Weak handles let the test ask whether a view still exists after it was destroyed. A raw
    // pointer would dangle once the screen has closed.
    eng::Weak<LeagueHistoryView> v(LeagueHistoryView::create());
    h.runFor(3.0f);
    ASSERT_TRUE(standings::tap(h, v->object(), "Panel/submitBtn"));
    h.runFor(1.0f);
    eng::Weak<SubmitScoreView> boards(eng::Object::findObjectOfType<SubmitScoreView>());
    ASSERT_TRUE(boards);
    // One press may close one view. The wait after it gives the pop-up time to finish closing, and
    // only then is the history looked at.
    h.key(eng::Key::Escape);
    h.runFor(1.5f);
    EXPECT_FALSE(boards) << "the pop-up closed";
    ASSERT_TRUE(v) << "the history under it stays";
    EXPECT_FALSE(v->_closed);
    h.key(eng::Key::Escape);
    h.runFor(1.5f);
    EXPECT_FALSE(v) << "then the history closes";
}

TEST_F(HistoryScreen, ClosingUnderTheCoverFillsNothing) {
    LeagueHistoryView* v = LeagueHistoryView::create();
    // A single frame starts the view but leaves it far from loaded, so the close arrives while the
    // cover is still up.
    h.step();
    v->close();
    h.step(3);
    // The view is still alive three frames after close(), which is why v can be read here. Its
    // pages must not arrive late, and after the longer wait below the view itself is gone.
    EXPECT_TRUE(pages(*v).empty());
    EXPECT_FALSE(shown(v->object(), "Panel/mask/loading"));
    h.runFor(1.5f);
    EXPECT_TRUE(eng::Object::findObjectsOfType<LeagueHistoryView>().empty());
}

TEST_F(HistoryScreen, TheRetirementCardSumsTheCareer) {
    RetireView* v = RetireView::create();
    h.runFor(0.2f);
    EXPECT_EQ(text(v->object(), "Panel/Text"), RetireView::getStr());
    // The comparison above would also hold if both sides carried an unfilled placeholder, so the
    // text is searched for the '#' that marks one.
    EXPECT_EQ(text(v->object(), "Panel/Text").find('#'), std::string::npos);
}

}  // namespace
