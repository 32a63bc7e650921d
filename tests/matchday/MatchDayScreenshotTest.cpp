// What the player sees of a match day, drawn by the real renderer on the offscreen driver and looked
// at: the career hub, the pre-match pop-up, the live match with lines of the home and the away side, a goal and a
// miss, half time and the goal-attempt offer, in English and in Simplified Chinese.

#include "engine/ui/Text.h"

#include "GLScene.h"
#include "MatchDayDriver.h"
#include "core/LM.h"
#include "core/behaviours/MessageTable.h"
#include "matchday/MatchLangConfProxy.h"
#include "matchday/ui/UseGTCDView.h"
#include "simulation/MatchEvents.h"

#include <gtest/gtest.h>

using namespace matchday;

namespace {

/** An event of the running match's first half. */
MatchEventPtr event(const MatchSimulator& sim, int minute, bool mine, KickType kind) {
    return matchevents::chance(sim, minute, true, mine, kind);
}

/** The lines of an opponent's goal and of the user's miss and goal, as the simulator sends them. */
void playLines(eng::Object& match, MatchSimulator& sim) {
    auto say = [&match](const std::string& m, const MatchEventPtr& e) { MessageTable::send(match, m, e); };
    MatchEventPtr start = event(sim, 1, false, KickType::NORMAL);
    start->isStartEvent = true;
    say(MatchSimulator::MSG_MATCH_START, start);
    MatchEventPtr theirs = event(sim, 9, false, KickType::NORMAL);
    theirs->isWin = true;
    sim.result->team1Goals = 1;
    say(MatchSimulator::MSG_PRE_SHOOT, theirs);
    say(MatchSimulator::MSG_SHOOT, theirs);
    say(MatchSimulator::MSG_GOAL, theirs);
    MatchEventPtr miss = event(sim, 17, true, KickType::FREEKICK);
    say(MatchSimulator::MSG_PRE_SHOOT, miss);
    say(MatchSimulator::MSG_SHOOT_RESULT, miss);
    MatchEventPtr goal = event(sim, 31, true, KickType::NORMAL);
    goal->isWin = goal->isMyPlayerGoal = true;
    sim.result->team2Goals = 1;
    say(MatchSimulator::MSG_ATTACK, goal);
    say(MatchSimulator::MSG_GOAL, goal);
    if (MatchSimulateView* v = MatchDay::view()) v->refreshScore(true);
}

void shootMatchDay(const std::string& lang, int langID) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    MatchDay day(*s.h);
    ASSERT_TRUE(day.ok);
    LM::setCURRENT_LANG(langID);
    MatchLangConfProxy::instance().setSource();
    s.h->loadScene("LeagueScene");
    ASSERT_TRUE(day.waitHub());
    s.h->runFor(0.8f);
    s.check("hub_" + lang, {LM::getText("hubMail"), LM::getText("hubShop"), LM::getText("tablesBtn")});
    ConfirmNextMatchView* pre = day.openPreMatch();
    ASSERT_NE(pre, nullptr);
    s.check("prematch_" + lang, {LM::getText("startMatch")});
    ASSERT_TRUE(day.tap(pre->object(), "Panel/startBtn"));
    ASSERT_TRUE(day.stepUntil([] { return MatchSimulator::instance && MatchSimulator::instance->isRunning(); }));
    MatchSimulator* sim = MatchSimulator::instance.get();
    sim->paused = true;
    playLines(sim->object(), *sim);
    s.h->runFor(2.5f);  // the goal's flash has settled
    s.check("match_" + lang);
    // Half time: the continue button, the end line.
    MatchEventPtr end = event(*sim, 45, false, KickType::NORMAL);
    end->isEndEvent = true;
    MessageTable::send(sim->object(), MatchSimulator::MSG_FIRST_HALF_END, end);
    s.h->runFor(1.0f);
    s.check("halftime_" + lang);
    // The offer over the match at full time.
    UseGTCDView::create(sim->evo());
    s.h->runFor(1.4f);
    s.check("offer_" + lang);
    LM::setCURRENT_LANG(1);
    MatchLangConfProxy::instance().setSource();
}

}  // namespace

TEST(MatchDayScreenshot, MatchDayInEnglish) {
    shootMatchDay("en", 1);
}
TEST(MatchDayScreenshot, MatchDayInSimplifiedChinese) {
    shootMatchDay("cn", 2);
}
