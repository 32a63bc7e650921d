// The picker's cup rows, the career history's cup row and the cup hint: the
// year a cup is held next, a cup not held this season greyed and refused with
// a red toast that names it, held cups and leagues answering the picker, a won
// cup's history row, and the hint that stops once the competition button is used.
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"

#include "StandingsWorld.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/career/CupHistoryVO.h"
#include "core/data/CupConfProxy.h"
#include "core/ui/GameHint.h"
#include "matchday/CupHint.h"
#include "matchday/HintPulse.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "matchday/ui/CupHistoryRender.h"
#include "matchday/ui/CupOrLeagueRender.h"

#include <gtest/gtest.h>

using namespace standings;

TEST(StandingsCupRows, TheNextYearACupIsHeld) {
    struct Case {
        int start, interval, seen, next;
    };
    // Every 4 years from 2018 seen in 2019: 2022; held every year; its first year still ahead; an interval
    // of 0 holds its start year alone; nothing within ten years falls back to 2020.
    const Case cases[] = {{2018, 4, 2019, 2022}, {2017, 1, 2019, 2019}, {2025, 2, 2019, 2025},
                          {2018, 0, 2017, 2018}, {2018, 0, 2019, 2020}, {2040, 4, 2019, 2020}};
    for (const Case& c : cases) {
        CupVO cup;
        cup.startYear = c.start;
        cup.intervalYear = c.interval;
        EXPECT_EQ(CupOrLeagueRender::nextCupYear(cup, c.seen), c.next) << c.start << " every " << c.interval;
    }
}

TEST(StandingsCupRows, ACupNotHeldIsGreyAndRefusedWithARedToast) {
    // Cup 2 is held (the season's), cup 3 every four years from 2018; the career year is 2017.
    CupLayout later = format('D', 3);
    later.startYear = 2018;
    later.interval = 4;
    StandingsWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 2)) + cup(later), 1);
    w.w.enter(2, ids(1, 16));
    std::string answered;
    int answeredCup = -1;
    ChooseCupOrLeagueView* p = ChooseCupOrLeagueView::create(
        [&](const std::string& l, int c) {
            answered = l;
            answeredCup = c;
        },
        ChooseCupOrLeagueView::CUP_TAB);
    w.h().runFor(1.5f);
    std::vector<CupOrLeagueRender*> rows = rowsOf<CupOrLeagueRender>(*p->object().find("Panel/mask/list"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(colour(rows[0]->object(), "Panel"), StandingsColors::OTHER_ROW);
    EXPECT_TRUE(shown(rows[0]->object(), "Panel/joind")) << "his club plays cup 2";
    EXPECT_EQ(colour(rows[1]->object(), "Panel"), StandingsColors::NOT_HELD);
    EXPECT_FALSE(shown(rows[1]->object(), "Panel/joind"));
    eng::Weak<ChooseCupOrLeagueView> alive(p);
    ASSERT_TRUE(tap(w.h(), rows[1]->object(), "Panel"));
    GameHint* toast = eng::Object::findObjectOfType<GameHint>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->desc, LM::getText("noCupThisYear", "Cup 3", 2018));
    EXPECT_EQ(toast->color, StandingsColors::WARN);
    w.h().runFor(1.0f);
    EXPECT_TRUE(alive) << "the picker stays";
    EXPECT_EQ(answeredCup, -1);
    ASSERT_TRUE(tap(w.h(), rows[0]->object(), "Panel"));
    EXPECT_EQ(answered, "");
    EXPECT_EQ(answeredCup, 2);
    w.h().runFor(1.0f);
    EXPECT_FALSE(alive) << "a choice closes it";
}

TEST(StandingsCupRows, ALeagueRowAnswersItsIndex) {
    StandingsWorld w(clubs(1, 10, "1_1") + clubs(11, 10, "1_2"), league("1_1", 10, 18) + league("1_2", 10, 18), "", 1);
    std::string answered;
    ChooseCupOrLeagueView::create([&](const std::string& l, int) { answered = l; }, ChooseCupOrLeagueView::LEAGUE_TAB);
    w.h().runFor(1.5f);
    ChooseCupOrLeagueView* p = eng::Object::findObjectOfType<ChooseCupOrLeagueView>();
    std::vector<CupOrLeagueRender*> rows = rowsOf<CupOrLeagueRender>(*p->object().find("Panel/mask/list"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(shown(rows[0]->object(), "Panel/joind")) << "his league";
    EXPECT_FALSE(shown(rows[1]->object(), "Panel/joind"));
    ASSERT_TRUE(tap(w.h(), rows[1]->object(), "Panel"));
    EXPECT_EQ(answered, "1_2");
    EXPECT_TRUE(shown(rows[1]->object(), "Panel/selected"));
}

TEST(StandingsCupRows, AWonCupsHistoryRowWithoutGoals) {
    StandingsWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 2)), 1);
    eng::Object* o = eng::Templates::instantiate("ui/league/CupHistoryRender");
    auto* row = o->getComponent<CupHistoryRender>();
    CupHistoryVO won;
    won.cupID = 2;
    won.order = 1;
    won.team = 1;
    won.goalOrder = -1;
    won.assistOrder = 3;
    row->setData(won);
    w.h().step(2);
    EXPECT_EQ(row->icon->color, StandingsColors::WHITE);
    EXPECT_EQ(row->nameTxt->text(), "Cup 2 - T1");
    EXPECT_EQ(row->orderTxt->text(), LM::getText("rank_", LM::getText("champion")));
    EXPECT_EQ(row->goalTxt->text(), LM::getText("goal") + ": 0");
    EXPECT_EQ(row->goalOrderTxt->text(), LM::getText("rank_", "N/A"));
    EXPECT_EQ(row->assistOrderTxt->text(), LM::getText("rank_", 3));
    CupHistoryVO out = won;
    out.order = 8;
    row->setData(out);
    w.h().step(2);
    EXPECT_EQ(row->icon->color, StandingsColors::GREY);
    EXPECT_EQ(row->orderTxt->text(), LM::getText("rank_", LM::getText("the8")));
}

TEST(StandingsCupRows, TheHintStopsOnceTheButtonIsUsed) {
    eng::test::Harness h;
    eng::Prefs::deleteKey("cupHint");
    eng::Object* hint = eng::Object::create("hint");
    auto* pulse = hint->addComponent<HintPulse>();
    hint->addComponent<CupHint>();
    h.runFor(2.5f);
    EXPECT_TRUE(pulse->enabled()) << "it plays until the flag is set";
    Cookie::setCupHint(true);
    h.runFor(1.1f);
    EXPECT_FALSE(pulse->enabled());
    // A later hint starts still.
    eng::Object* later = eng::Object::create("later");
    auto* still = later->addComponent<HintPulse>();
    later->addComponent<CupHint>();
    h.step(2);
    EXPECT_FALSE(still->enabled());
    eng::Prefs::deleteKey("cupHint");
}
