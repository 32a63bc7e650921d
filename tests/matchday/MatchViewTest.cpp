// The live match view: its clock, the speed button and the pace kept for the next match, the score
// drawn late after a goal, the second leg's aggregate, the pause while the shop is up, and what
// follows leaving the match for each kind of fixture.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include "MatchViewFixture.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/MatchDayArt.h"
#include "matchday/FirstLeg.h"
#include "modes/ui/EventMatchResultView.h"
#include "progression/ui/MyMatchResultView.h"
#include "simulation/LeagueRoundRunner.h"

using namespace matchview;

// Outside the first half the minute counts from the start of its period, so clockText adds an
// offset: 3 in the second half gives 45 + 3 = 48', and 25 in extra time gives 90 + 25 = 115'. Past
// 45 in either half the label is ET instead of a number, while 45 itself still shows as 45'.
TEST(MatchClock, MinutesOfEachPeriod) {
    struct Case {
        int minute;
        bool firstHalf, extraTime;
        const char* shown;
    };
    const Case cases[] = {{12, true, false, "12'"}, {45, true, false, "45'"}, {47, true, false, "ET"},
                          {3, false, false, "48'"}, {46, false, false, "ET"}, {0, false, true, "90'"},
                          {25, false, true, "115'"}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchSimulateView::clockText(c.minute, c.firstHalf, c.extraTime), c.shown) << c.minute;
}

TEST_F(MatchView, TheSpeedButtonCyclesAndTheNextMatchKeepsThePace) {
    open(league(1, 2));
    EXPECT_FLOAT_EQ(sim->timeScale, 0.5f) << "the first match of a run";
    auto icon = [this] {
        return view->object().find("Panel/top/timeInfo/accBtn")->getComponent<eng::ui::Image>()->sprite;
    };
    EXPECT_EQ(icon(), view->fastIcon);
    // From the opening 0.5 the first press gives 0.1. Four presses go once round the three paces
    // and one further, ending on 0.1, which differs from the opening pace, so the second match can
    // tell a kept pace from a default one.
    const float expected[] = {0.1f, 1.0f, 0.5f, 0.1f};
    for (float pace : expected) {
        view->onAcc();
        EXPECT_FLOAT_EQ(sim->timeScale, pace);
        EXPECT_EQ(icon(), pace == 0.1f ? view->fastestIcon : pace == 1.0f ? view->normalIcon : view->fastIcon);
    }
    EXPECT_FLOAT_EQ(MatchSimulateView::_lastTimeScale, 0.1f);
    // The pace outlives the view in the static _lastTimeScale, so the first view is removed before
    // the second match opens.
    eng::Object::destroy(&view->object());
    h.step(2);
    open(league(1, 2));
    EXPECT_FLOAT_EQ(sim->timeScale, 0.1f) << "the next match of the run starts at the pace chosen";
}

TEST_F(MatchView, TheClockLabelFollowsTheSimulator) {
    open(league(1, 2));
    // The arguments are the minute, whether it is the first half, and extra time, in the order
    // clockText takes them. The short run afterwards gives the view frames in which to redraw its
    // label.
    sim->debugSetClock(47, true);
    h.runFor(0.1f);
    EXPECT_EQ(view->object().find("Panel/top/timeInfo/timeTxt")->getComponent<eng::ui::Text>()->text(), "ET");
    sim->debugSetClock(25, false, true);
    h.runFor(0.1f);
    EXPECT_EQ(view->object().find("Panel/top/timeInfo/timeTxt")->getComponent<eng::ui::Text>()->text(), "115'");
}

// The goal count is already in the result when the message goes out; the view redraws on a
// MSG_GOAL whose event has isWin set, and only after a delay. Setting the count alone must leave
// the label at 0.
TEST_F(MatchView, ACountedGoalReachesTheScoreLate) {
    open(league(1, 2));
    auto score = [this] {
        return view->object().find("Panel/top/team2Icon/scoreTxt")->getComponent<eng::ui::Text>()->text();
    };
    EXPECT_EQ(score(), "0");
    MatchEventPtr noGoal = event(5, true, false, KickType::NORMAL);
    sim->result->team2Goals = 1;
    say(MatchSimulator::MSG_GOAL, noGoal);  // not a goal: nothing is redrawn
    h.runFor(1.0f);
    EXPECT_EQ(score(), "0");
    MatchEventPtr goal = event(6, true, false, KickType::NORMAL);
    goal->isWin = true;
    say(MatchSimulator::MSG_GOAL, goal);
    // The two runs bracket the delay: after 0.6 s the old score must still stand, and by 0.7 s the
    // new one must be drawn.
    h.runFor(0.6f);
    EXPECT_EQ(score(), "0");
    h.runFor(0.1f);
    EXPECT_EQ(score(), "1");
    EXPECT_FALSE(view->object().find("Panel/totalScore")->activeSelf()) << "a league match has no aggregate";
}

// The first leg was 2 goals for team 7 and 1 for team 9. With 9 at home today and a 1-0 result, 9
// has 1 + 1 = 2 and 7 has 2 + 0 = 2, hence (2, 2).
TEST(FirstLegAggregate, TodaysHomeSideFirstAndOnlyAgainstTodaysOpponent) {
    SimpleRoundRecords leg;
    leg.myTeam = 7;
    leg.opponentTeam = 9;
    leg.myTeamGoals = 2;
    leg.opponentGoals = 1;
    MatchResult today;
    today.team1 = 9;  // the user's side is away today
    today.team2 = 7;
    today.team1Goals = 1;
    today.team2Goals = 0;
    EXPECT_EQ(FirstLeg::aggregate(leg, today, 9), std::make_optional(std::make_pair(2, 2)));
    today.team1 = 7;
    today.team2 = 9;
    // Now 7 is the home side with today's 1 goal, so its total comes first: 2 + 1 = 3 against 1 +
    // 0 = 1.
    EXPECT_EQ(FirstLeg::aggregate(leg, today, 9), std::make_optional(std::make_pair(3, 1)));
    EncounterVO evo;
    evo.team1 = 9;
    evo.team2 = 7;
    // legGoals leaves today's result out and just puts the first leg in the order of the
    // encounter's sides: 9 scored 1, 7 scored 2.
    EXPECT_EQ(FirstLeg::legGoals(leg, evo, 9), std::make_optional(std::make_pair(1, 2))) << "1  agg  2";
    // The capture has to exist before the calls that log. Opponent 11 is not the leg's opponent 9,
    // so both functions return nothing, and the message text is matched letter for letter.
    eng::Log::Capture cap;
    EXPECT_EQ(FirstLeg::aggregate(leg, today, 11), std::nullopt) << "another tie's numbers are not shown";
    EXPECT_EQ(FirstLeg::legGoals(leg, evo, 11), std::nullopt);
    EXPECT_TRUE(cap.contains("wrrong opponent !"));
}

TEST_F(MatchView, TheShopPausesTheMatchOnlyOverTheCareerScene) {
    open(league(1, 2));
    sim->paused = false;
    LeagueSession& s = LeagueSession::instance();
    // This pointer is used across both scene loads below, so the test relies on the view living
    // through them.
    auto* canvas = view->getComponent<eng::ui::Canvas>();
    s.onItemViewShow();
    EXPECT_TRUE(sim->paused);
    EXPECT_FALSE(canvas->enabled());
    const int minute = sim->currentTime();
    h.runFor(2.0f);
    // One minute of slack allows for a tick that was just due when the pause came.
    EXPECT_LE(sim->currentTime(), minute + 1) << "the clock stands";
    s.onItemViewHide();
    EXPECT_FALSE(sim->paused);
    EXPECT_TRUE(canvas->enabled());
    // In the kick scene the view is hidden, and the shop there does not pause the match.
    h.loadScene("KickScene");
    h.step(2);
    EXPECT_FALSE(canvas->enabled());
    s.onItemViewShow();
    EXPECT_FALSE(sim->paused);
    // Closes the shop again before the scene changes, so the return to the career scene is tested
    // with no shop up.
    s.onItemViewHide();
    h.loadScene("LeagueScene");
    h.step(2);
    EXPECT_TRUE(canvas->enabled()) << "back in the career scene the view shows again";
}

TEST_F(MatchView, LeavingTheMatchLeadsOnByKindOfFixture) {
    // A league match: the runner plays the round on, then the busy overlay 0.5 s and the reward 1 s later.
    open(league(1, 2));
    view->close();
    EXPECT_FALSE(view->getComponent<eng::ui::Canvas>()->inputEnabled);
    // Shares ownership of the result: the simulator is gone by the time the reward screen's copy
    // is compared with it.
    std::shared_ptr<MatchResult> result = sim->result;
    ASSERT_TRUE(waitFor([] { return !LeagueRoundRunner::instance; }));
    // Both delays below count from the end of the round, not from close and not from each other,
    // so the reward comes REWARD_DELAY after this moment, whenever the overlay appeared.
    const double back = eng::Time::timeD();
    ASSERT_TRUE(h.runUntil([] { return AsynLoadingView::instance.get() != nullptr; }, 2));
    EXPECT_NEAR(eng::Time::timeD() - back, MatchSimulateView::LOADING_DELAY, 0.05);
    ASSERT_TRUE(h.runUntil([] { return eng::Object::findObjectOfType<MyMatchResultView>() != nullptr; }, 2));
    EXPECT_NEAR(eng::Time::timeD() - back, MatchSimulateView::REWARD_DELAY, 0.05);
    EXPECT_EQ(eng::Object::findObjectOfType<MyMatchResultView>()->result, *result);
    EXPECT_EQ(MatchSimulator::instance.get(), nullptr) << "the view's object went 0.8 s after close";
    h.runFor(1.5f);
    // An event match: its result screen 0.8 s after leaving.
    open(eventMatch(1, 2, 1, false));
    view->close();
    // No round is waited for here, so the time runs from close itself.
    const double left = eng::Time::timeD();
    ASSERT_TRUE(h.runUntil([] { return eng::Object::findObjectOfType<EventMatchResultView>() != nullptr; }, 2));
    EXPECT_NEAR(eng::Time::timeD() - left, MatchSimulateView::HIDE_DURATION, 0.05);
}
