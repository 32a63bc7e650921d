// The reward screen after a career match on the real templates: the timing of its lines, totals and
// OK, paying once, and the gem rule it leans on.

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "../matchday/MatchDayDriver.h"
#include "core/career/LeagueSession.h"
#include "progression/ui/MyMatchResultView.h"
#include "services/GemsUtil.h"

#include <gtest/gtest.h>

namespace {

// Builds the reward screen from hand-made match results over the career scene and steps the
// harness clock by hand, so each reading falls at a known moment. The career record current in
// CookieForLeague links the steps: the screen's OK pays into it, and the tests compare its
// balances before and after. The gem rule needs no screen and is checked on the record directly.
std::string label(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

struct RewardScreen : testing::Test {
    eng::test::Harness h;
    matchday::MatchDay day{h};

    void SetUp() override {
        ASSERT_TRUE(day.ok);
        h.loadScene("LeagueScene");
        ASSERT_TRUE(day.waitHub());
        // The hub must have come up before its instance can be destroyed; the step after it gives
        // the scene a frame without it before a test creates the result screen.
        eng::Object::destroy(&LeagueMainView::instance->object());
        h.step();
    }
    /** A match without goals, assists, passes or dribbles, and not the man of the match. */
    MatchResult quietMatch() const {
        MatchResult r;
        r.team1 = CookieForLeague::currentLeagueData()->myTeam;
        r.team2 = 8;
        r.team2GoalPlayers = {0, 0, 0};
        return r;
    }
};

TEST_F(RewardScreen, TwoLinesTotalsAt1_6sAndOKAt2_55s) {
    MyMatchResultView* v = MyMatchResultView::create(quietMatch());
    ASSERT_NE(v, nullptr);
    auto* ok = v->object().find("Panel/bottom/closeBtn")->getComponent<eng::ui::Button>();
    h.step();  // its first frame
    EXPECT_EQ(v->renderIndex, 2) << "salary and match only";
    EXPECT_FALSE(v->object().find("Panel/content/goal")->activeSelf());
    EXPECT_FALSE(v->object().find("Panel/content/dribble")->activeSelf());
    EXPECT_FLOAT_EQ(v->maxDelay, 1.6f);
    // The waits add up around each deadline: 1.55 s is just short of 1.6 and 1.75 s just past it,
    // then 2.45 s and 2.65 s lie on both sides of 2.55.
    h.runFor(1.55f);
    EXPECT_EQ(label(v->object(), "Panel/total/coin/Text"), "0");
    h.runFor(0.2f);
    EXPECT_NE(label(v->object(), "Panel/total/coin/Text"), "0") << "the totals count from 1.6 s";
    h.runFor(0.7f);  // 2.45 s
    EXPECT_FALSE(ok->interactable);
    EXPECT_FALSE(v->object().find("Panel/total/coin/adBtn")->activeSelf()) << "no video on this machine";
    h.runFor(0.2f);  // 2.65 s
    EXPECT_TRUE(ok->interactable);
    EXPECT_EQ(label(v->object(), "Panel/total/coin/Text"), std::to_string(v->totalCoin));
    EXPECT_EQ(label(v->object(), "Panel/total/expBar/Text"), std::to_string(v->totalExp));
}

TEST_F(RewardScreen, TwoTapsInAFramePayOnceAndTheResultsFollow) {
    LeagueStatusVO& c = *CookieForLeague::currentLeagueData();
    MatchResult r = quietMatch();
    r.playerGoals = 2;
    r.playerAssist = 1;
    r.usedGems = 5;
    MyMatchResultView* v = MyMatchResultView::create(r);
    h.runFor(4.0f);
    // Read after the screen has run but before OK, so the differences below are what OK alone
    // adds.
    const int coins = c.coin, exp = c.exp;
    const int paid = v->totalCoin + v->extraCoin, gained = v->totalExp + v->extraExp;
    ASSERT_GT(paid, 0);
    v->onOk();
    // No step lies between the two calls, so both land in one frame; paying twice would leave
    // coins + 2 * paid.
    v->onOk();
    EXPECT_EQ(c.coin, coins + paid);
    EXPECT_EQ(c.exp, exp + gained);
    EXPECT_EQ(v->result.usedGems, 0);
    ASSERT_TRUE(day.stepUntil([] { return AllMatchResultView::instance.get() != nullptr; }, 120));
    EXPECT_FALSE(eng::Object::findObjectOfType<MyMatchResultView>());
    ASSERT_TRUE(day.stepUntil(matchday::MatchDay::idle, 600));
    EXPECT_EQ(CookieForLeague::getLeagueData(CookieForLeague::current_league_name)->coin, coins + paid) << "saved";
}

TEST_F(RewardScreen, GemsNeverGoBelowNothingAndSpendingIsCounted) {
    LeagueStatusVO& c = *CookieForLeague::currentLeagueData();
    c.gems = 30;
    c.usedGems = 0;
    // Taking 50 from 30 stops at 0, yet the spending counter takes the full 50, not the 30 that
    // were there.
    GemsUtil::changeGems(c, -50);
    EXPECT_EQ(c.gems, 0);
    EXPECT_EQ(c.usedGems, 50);
}
