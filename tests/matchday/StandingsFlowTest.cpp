// The standings screens played through real input on a career of the
// shipped world quick-simulated into its season: the hub's table button,
// every tab, the 20-club table and the scorer board dragged to their ends, a
// row's team card, the picker's grey and held cups, the cup's groups and
// bracket and back to the hub; and the round's end after a cup knockout
// match: reward, results, the mini bracket, and on to the hub or the skills.
#include "engine/ui/ScrollRect.h"

#include "StandingsFixture.h"
#include "StandingsWorld.h"
#include "core/LM.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "core/ui/GameHint.h"
#include "core/ui/SimpleVList.h"
#include "matchday/ui/AllMatchResultView.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "matchday/ui/CupGroupStageView.h"
#include "matchday/ui/CupOrLeagueRender.h"
#include "matchday/ui/KnockoutView.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/LeagueLeaderBoardRender.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/LeagueScheduleView.h"
#include "matchday/ui/LeagueScorerRender.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "matchday/ui/TeamInfoView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/MyMatchResultView.h"

#include <gtest/gtest.h>

using namespace standings;
using F = LeagueAndCupInfoView;

namespace {

struct StandingsFlow : testing::Test {
    eng::test::Harness h;
    // Season is built on the harness, so h is declared above it: members are made in order and
    // torn down in reverse, and the harness outlives the career.
    Season season{h};

    /** Taps a path once its view takes input. */
    bool tapWhenReady(eng::Object& root, const std::string& path) {
        // A root without a Canvas never meets the condition, so the wait runs out. Its outcome is
        // not checked: the tap is tried either way, and its own result is the answer.
        auto* canvas = root.getComponent<eng::ui::Canvas>();
        season.stepUntil([&] { return canvas && canvas->inputEnabled; }, 300);
        return season.tap(root, path);
    }
    /** Drags a view's list upwards until it is at its end; true when its last row is inside the mask. */
    bool dragToEnd(eng::Object& view) {
        eng::Object* mask = view.find("mask");
        auto* scroll = mask->getComponent<eng::ui::ScrollRect>();
        // The normalised position falls to 0 at the end of the list. Each pass drags by 500 pixels
        // and lets the list coast for 0.6 s; the cap of 12 passes ends the loop for a list that
        // never gets there.
        for (int i = 0; i < 12 && scroll->verticalNormalizedPosition() > 0.001f; ++i) {
            season.drag(mask, {0, 500}, 0.25f);
            h.runFor(0.6f);
        }
        h.runFor(1.0f);  // any spring-back
        const eng::Object& list = *view.find("mask/list");
        eng::Object* last = list.child(list.childCount() - 1);
        eng::Vec2 m[4], r[4];
        eng::ui::RectTransform::of(mask)->worldCorners(m);
        eng::ui::RectTransform::of(last)->worldCorners(r);
        // Corner 0 is the bottom left and corner 1 the top left. The last row must lie wholly
        // inside, give or take one unit: in a mask from 0 to 600 a row at 0 to 60 passes and one
        // at -30 to 30 does not.
        return scroll->verticalNormalizedPosition() < 0.01f && r[0].y >= m[0].y - 1 && r[1].y <= m[1].y + 1;
    }
    F* frame() { return find<F>(); }
    template <class V>
    V* tab(const char* button) {
        // Null when the frame is gone, the button could not be tapped or no view of type V is live
        // afterwards, so one check by the caller covers all three.
        F* f = frame();
        if (!f || !tapWhenReady(f->object(), std::string("Panel/top/btns/") + button)) return nullptr;
        // Longer than the 0.2 s lock after a switch, so the next call's press is not swallowed.
        h.runFor(0.3f);
        return find<V>();
    }
};

}  // namespace

TEST_F(StandingsFlow, FromTheHubThroughEveryTabAndBack) {
    ASSERT_TRUE(season.ok);
    ASSERT_TRUE(season.playTo(12));
    h.loadScene("LeagueScene");
    ASSERT_TRUE(season.stepUntil([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }));
    h.runFor(1.0f);
    ASSERT_TRUE(tapWhenReady(LeagueMainView::instance->object(), "Panel/btns/leaderBoardBtn"));
    ASSERT_TRUE(season.stepUntil([this] { return frame() && find<LeagueLeaderboardView>(); }, 200));
    EXPECT_FALSE(LeagueMainView::instance) << "the hub made way";
    F* f = frame();
    EXPECT_EQ(f->leagueIndex, season.vo().myLeagueIndex) << "round 12 has no cup match";

    // The 20-club table to its end, and a row's card.
    LeagueLeaderboardView* table = find<LeagueLeaderboardView>();
    h.runFor(1.5f);
    std::vector<LeagueLeaderBoardRender*> rows = rowsOf<LeagueLeaderBoardRender>(*table->object().find("mask/list"));
    ASSERT_EQ(rows.size(), 20u);
    // The drag also brings row 19, the last of 20, inside the mask, where the tap below can reach
    // it.
    EXPECT_TRUE(dragToEnd(table->object()));
    ASSERT_TRUE(season.tap(rows[19]->object(), "Panel"));
    h.runFor(1.0f);
    TeamInfoView* card = find<TeamInfoView>();
    ASSERT_NE(card, nullptr);
    // The season's results decide who is last, so the card is checked against the row's own data,
    // not a fixed club.
    EXPECT_EQ(card->teamID, rows[19]->dataAs<TeamStatusVO>()->id);
    ASSERT_TRUE(season.tap(card->object(), "Panel/closeBtn"));
    h.step(2);
    EXPECT_EQ(find<TeamInfoView>(), nullptr);

    ASSERT_NE(tab<LeagueScheduleView>("fixtures"), nullptr);
    ScorerAndAssisterLeaderBoardView* scorers = tab<ScorerAndAssisterLeaderBoardView>("scorers");
    ASSERT_NE(scorers, nullptr);
    // Scorers and assists share one view class; this flag tells which board is up.
    EXPECT_TRUE(scorers->_isForScorer);
    h.runFor(1.5f);
    EXPECT_GT(rowsOf<LeagueScorerRender>(*scorers->object().find("mask/list")).size(), 20u);
    EXPECT_TRUE(dragToEnd(scorers->object()));
    ScorerAndAssisterLeaderBoardView* assists = tab<ScorerAndAssisterLeaderBoardView>("assists");
    ASSERT_NE(assists, nullptr);
    EXPECT_FALSE(assists->_isForScorer);
    ASSERT_NE(tab<LeagueLeaderboardView>("table"), nullptr);

    // The picker's cups: the World Cup is not held in 2017, the Champions Cup is.
    ASSERT_TRUE(tapWhenReady(f->object(), "Panel/top/league"));
    h.runFor(1.2f);
    ChooseCupOrLeagueView* picker = find<ChooseCupOrLeagueView>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(season.tap(picker->object(), "Panel/tabs/cupBtn"));
    h.runFor(1.5f);
    CupOrLeagueRender *grey = nullptr, *held = nullptr;
    for (CupOrLeagueRender* r : rowsOf<CupOrLeagueRender>(*picker->object().find("Panel/mask/list"))) {
        const CupVOPtr* c = r->dataAs<CupVOPtr>();
        if ((*c)->id == 4) grey = r;
        if ((*c)->id == 1) held = r;
    }
    ASSERT_TRUE(grey && held);
    ASSERT_TRUE(season.tap(grey->object(), "Panel"));
    GameHint* toast = find<GameHint>();
    ASSERT_NE(toast, nullptr);
    // The grey cup answers with a hint that names 2018, and the picker stays open for another
    // choice.
    EXPECT_EQ(toast->desc, LM::getText("noCupThisYear", "World Cup", 2018));
    EXPECT_NE(find<ChooseCupOrLeagueView>(), nullptr);
    ASSERT_TRUE(season.tap(held->object(), "Panel"));
    ASSERT_TRUE(season.stepUntil([] { return find<CupGroupStageView>() != nullptr; }, 200));
    EXPECT_EQ(f->cupID, 1);
    // The first tab keeps its button for a cup; its label changes from the table to the groups.
    EXPECT_EQ(text(f->object(), "Panel/top/btns/table/Text"), LM::getText("groupTab"));
    KnockoutView* bracket = tab<KnockoutView>("knockout");
    ASSERT_NE(bracket, nullptr);
    EXPECT_TRUE(shown(bracket->object(), KnockoutView::PANEL + "/zone1/g16"));

    ASSERT_TRUE(tapWhenReady(f->object(), "Panel/top/backBtn"));
    ASSERT_TRUE(season.stepUntil([] { return LeagueMainView::instance && !find<F>(); }, 200));
    EXPECT_EQ(find<KnockoutView>(), nullptr);
}

TEST_F(StandingsFlow, AfterACupKnockoutMatchTheRoundEndsInTheMiniBracket) {
    ASSERT_TRUE(season.ok);
    // Match days until the next one is a knockout tie of one of his club's cups.
    ASSERT_TRUE(season.playUntil([this] {
        // A round without a fixture gives a null e, which counts as no match, so the season plays
        // on. With 6 group rounds, cup round 6 is still a group match and round 7 the first to
        // stop the loop. playUntil tests before it plays, so the tie found is still to be played.
        std::shared_ptr<EncounterVO> e = season.myFixture();
        const CupStatusVO* c = e && e->isCup() ? CupSimulator::getCupStatusVO(e->cupID, season.vo()) : nullptr;
        return c && c->round > c->info(World::loaded())->totalRoundsInGroupStage();
    }));
    h.loadScene("LeagueScene");
    ASSERT_TRUE(season.stepUntil([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }));
    // Leaves the fixture in the session for the mini bracket and the score in lastResult for the
    // reward screen.
    ASSERT_TRUE(season.playMatchDay());
    // With this hub gone, a hub seen at the end can only be one that the closing screens brought
    // back.
    eng::Object::destroy(&LeagueMainView::instance->object());
    MyMatchResultView* reward = MyMatchResultView::create(season.lastResult);
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(season.takeRewards(reward->object()));
    ASSERT_TRUE(season.stepUntil([] { return AllMatchResultView::instance.get() != nullptr; }, 300));
    AllMatchResultView* results = AllMatchResultView::instance.get();
    h.runFor(1.5f);
    EXPECT_FALSE(results->results.empty());
    ASSERT_TRUE(tapWhenReady(results->object(), "bottom/okBtn"));
    ASSERT_TRUE(season.stepUntil([] { return SimpleLeaderboardView::instance.get() != nullptr; }, 300));
    SimpleLeaderboardView* mini = SimpleLeaderboardView::instance.get();
    h.runFor(2.5f);
    EXPECT_TRUE(shown(mini->object(), "Panel/knockout"));
    EXPECT_FALSE(shown(mini->object(), "Panel/list"));
    const std::shared_ptr<EncounterVO> e = LeagueSession::instance().evo();
    // The tie's first side with the aggregate of its goals.
    const std::string first = TeamsConfigProxy::instance().getTeamVOByID(e->team1, &season.vo())->name + " (";
    // rfind from position 0 can match only at the start, so 0 means the text begins with the name
    // and an opening bracket. The goals after it depend on the simulated tie and are left open.
    EXPECT_EQ(text(mini->object(), SimpleLeaderboardView::BRACKET + "/t1").rfind(first, 0), 0u);
    ASSERT_TRUE(season.tap(mini->object(), "Panel/okBtn"));
    ASSERT_TRUE(season.stepUntil([] { return LeagueMainView::instance || AssignSkillView::instance; }, 300));
    EXPECT_EQ(SimpleLeaderboardView::instance.get(), nullptr);
    if (AssignSkillView* skills = AssignSkillView::instance.get()) {
        h.runFor(1.2f);
        // The instance is tested before skills is read, since the screen may have gone after the
        // previous press. A skill whose button cannot be tapped is passed over, and a locked
        // screen ends the loop.
        for (int s = 1; s <= 5 && AssignSkillView::instance && !skills->locked(); ++s)
            if (season.tap(skills->object(), "Panel/ItemBuffUI/skill" + std::to_string(s) + "/add")) h.step(2);
        EXPECT_TRUE(season.stepUntil([] { return LeagueMainView::instance.get() != nullptr; }, 300));
    }
}
