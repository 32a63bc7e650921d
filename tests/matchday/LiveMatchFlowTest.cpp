// Match days played end to end through the real screens and the real kick scene, headless: from the
// start page's Continue to the saved result; a level match whose goal-attempt offer is bought; an
// event match that goes to extra time.

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include "MatchDayDriver.h"
#include "core/LM.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/LeagueSession.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/start/StartPageView.h"
#include "matchday/ui/MatchEventRender.h"
#include "matchday/ui/UseGTCDView.h"
#include "modes/ui/EventMatchResultView.h"
#include "progression/ui/MyMatchResultView.h"
#include "simulation/CupSimulator.h"
#include "simulation/InitTeamsForCup.h"
#include "simulation/WorldSimulator.h"

#include <gtest/gtest.h>
#include <map>

using namespace matchday;

namespace {

/** Counts the simulator's messages that write a commentary line. */
class LineCounter : public eng::Component {
public:
    int expected = 0;
    void awake() override {
        for (const std::string& n : MatchSimulator::EVENT_MESSAGES) {
            const bool goal = n == MatchSimulator::MSG_GOAL;
            MessageTable::listenFor<MatchEventPtr>(*this, n, [this, goal](const MatchEventPtr& e) {
                if (!goal || e->isWin) ++expected;  // a goal message of no goal writes nothing
            });
        }
    }
};

int rows() {
    return static_cast<int>(eng::Object::findObjectsOfType<MatchEventRender>().size());
}

std::string label(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

class LiveMatchFlow : public ::testing::Test {
protected:
    eng::test::Harness h;
    MatchDay day{h};
    /** Decides per chance (by its number from 0) whether the user aims to win it. */
    std::function<bool(int)> aim = [](int n) { return n % 2 == 0; };
    int played = 0, goals = 0;

    MatchSimulator* sim() { return MatchSimulator::instance.get(); }
    eng::Object* continueButton() {
        MatchSimulateView* v = MatchDay::view();
        eng::Object* b = v ? v->object().find("Panel/bottom/continue/continueBtn") : nullptr;
        return b && b->activeInHierarchy() ? b : nullptr;
    }
    /** Plays until the continue button shows, every user chance in the kick scene. */
    bool playPeriod() {
        return day.stepUntil(
            [&] {
                if (MatchSimulator* s = sim(); s && s->isWaitingPlayerOperate()) {
                    MatchDay::Attempt a = day.playChance(aim(played));
                    EXPECT_TRUE(a.played) << "chance " << played << " ended in the kick scene";
                    if (a.won && a.kind != KickType::PASS && a.kind != KickType::DRIBBLE) ++goals;
                    ++played;
                }
                return continueButton() != nullptr && !sim()->isRunning() &&
                       eng::Engine::get().scenes().activeSceneName() == "LeagueScene";
            },
            60000);
    }
    bool tapContinue() {
        h.runFor(0.3f);
        eng::Object* b = continueButton();
        if (!b) return false;
        h.tap(MatchDay::centre(b));
        return true;
    }
    /** The running match keeps only the user's own chances (and its starts and ends). */
    void onlyUsersChances() {
        MatchSimulator& s = *sim();
        std::vector<MatchEventPtr> events;
        for (const MatchEventPtr& e : s.eventManager()->eventList())
            if (!e->isChance() || e->attackTeam == s.myTeam()) events.push_back(e);
        s.replaceEvents(events);
    }
    /** Plays on, missing every chance, until the goal-attempt offer opens; it, or none. */
    UseGTCDView* playUntilOffer() {
        UseGTCDView* offer = nullptr;
        day.stepUntil(
            [&] {
                if (MatchSimulator* s = sim(); s && s->isWaitingPlayerOperate()) {
                    day.playChance(false);
                    ++played;
                }
                return (offer = eng::Object::findObjectOfType<UseGTCDView>()) != nullptr;
            },
            60000);
        return offer;
    }
    /** The pre-match pop-up opened for a fixture (as the event list or the hub would), its Start, and
     *  the match running with only the user's own chances at the fastest pace. */
    bool kickOffFrom(std::shared_ptr<EncounterVO> evo, int cost) {
        LeagueSession::instance().setEvo(std::move(evo));
        h.runFor(1.0f);
        ConfirmNextMatchView* pre = ConfirmNextMatchView::create(cost);
        h.runFor(1.0f);
        if (!pre || !day.tap(pre->object(), "Panel/startBtn")) return false;
        if (!day.stepUntil([] { return MatchSimulator::instance && MatchSimulator::instance->isRunning(); }))
            return false;
        onlyUsersChances();
        sim()->timeScale = 0.1f;
        return true;
    }
    /** From the hub: the pre-match pop-up's Start, the match view running. */
    bool kickOff() {
        ConfirmNextMatchView* pre = day.openPreMatch();
        if (!pre || !day.tap(pre->object(), "Panel/startBtn")) return false;
        if (!day.stepUntil([] { return MatchSimulator::instance && MatchSimulator::instance->isRunning(); }))
            return false;
        sim()->object().addComponent<LineCounter>();
        return true;
    }
};

TEST_F(LiveMatchFlow, FromContinueToTheSavedResult) {
    ASSERT_TRUE(day.ok);
    const int energy = day.vo().energy;
    const std::string slot = CookieForLeague::current_league_name;
    // The start page's Continue reads the career back from its slot.
    CookieForLeague::clearCurrentLeagueData();
    h.loadScene("StartScene");
    ASSERT_TRUE(day.stepUntil([] { return StartPageView::instance && StartPageView::instance->started(); }));
    h.runFor(1.5f);
    ASSERT_TRUE(day.tap(StartPageView::instance->object(), "Panel/btns/continueBtn"));
    ASSERT_TRUE(day.stepUntil([] { return eng::Engine::get().scenes().activeSceneName() == "LeagueScene"; }));
    ASSERT_TRUE(kickOff());
    EXPECT_EQ(day.vo().energy, energy - 1) << "Start spends an energy point";
    // The speed button: 0.5, then 0.1 for the rest of the run.
    MatchSimulateView* view = MatchDay::view();
    h.runFor(0.2f);
    ASSERT_TRUE(day.tap(view->object(), "Panel/top/timeInfo/accBtn"));
    EXPECT_FLOAT_EQ(sim()->timeScale, 0.1f);
    EXPECT_FLOAT_EQ(MatchSimulateView::_lastTimeScale, 0.1f);

    ASSERT_TRUE(playPeriod());
    EXPECT_EQ(label(view->object(), "Panel/bottom/continue/continueBtn/Text"), LM::getText("secondHalf"));
    ASSERT_TRUE(tapContinue());
    ASSERT_TRUE(playPeriod());
    EXPECT_GE(played, 4);
    EXPECT_EQ(label(view->object(), "Panel/bottom/continue/continueBtn/Text"), LM::getText("continue"));
    // The first round of a career: the opponent cannot score, so the score is the user's kicks.
    const MatchResult result = *sim()->result;
    const bool mineFirst = result.team1 == day.vo().myTeam;
    EXPECT_EQ(mineFirst ? result.team1Goals : result.team2Goals, goals);
    EXPECT_EQ(mineFirst ? result.team2Goals : result.team1Goals, 0);
    EXPECT_EQ(label(view->object(), "Panel/top/team1Icon/scoreTxt"), std::to_string(result.team1Goals));
    EXPECT_EQ(label(view->object(), "Panel/top/team2Icon/scoreTxt"), std::to_string(result.team2Goals));
    EXPECT_EQ(rows(), sim()->getComponent<LineCounter>()->expected) << "one line per message";
    // A close score may bring the offer: it runs out by itself.
    day.stepUntil([] { return !eng::Object::findObjectOfType<UseGTCDView>(); }, 600);
    ASSERT_TRUE(tapContinue());
    // The round is played on, the reward screen comes; its OK keeps the career.
    MyMatchResultView* reward = nullptr;
    ASSERT_TRUE(
        day.stepUntil([&] { return (reward = eng::Object::findObjectOfType<MyMatchResultView>()) != nullptr; }));
    EXPECT_EQ(MatchSimulator::instance.get(), nullptr) << "the match object is gone";
    EXPECT_EQ(day.vo().round, 2);
    ASSERT_EQ(day.vo().records.size(), 1u);
    EXPECT_EQ(day.vo().records[0].myTeamGoals, goals);
    const TeamStatusVO* me = day.vo().myTeamStatus();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->playedRound, 1);
    EXPECT_EQ(me->goals, goals);
    ASSERT_TRUE(day.takeRewards(reward->object()));
    ASSERT_TRUE(day.throughRoundEnd());
    std::shared_ptr<LeagueStatusVO> saved = CookieForLeague::getLeagueData(slot);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->records.size(), 1u);
    EXPECT_EQ(saved->records[0].myTeamGoals, goals);
    EXPECT_EQ(saved->round, 2);
    EXPECT_EQ(saved->energy, energy - 1);
}

TEST_F(LiveMatchFlow, ALevelMatchBuysTheGoalAttempt) {
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    day.vo().gems = UseGTCDView::OTHER_PRICE;
    aim = [](int) { return false; };  // every chance of the match missed: 0-0
    ASSERT_TRUE(kickOff());
    sim()->timeScale = 0.1f;
    ASSERT_TRUE(playPeriod());
    ASSERT_TRUE(tapContinue());
    UseGTCDView* offer = playUntilOffer();
    ASSERT_NE(offer, nullptr);
    const int end = sim()->currentTime();
    const int before = played;
    h.runFor(1.0f);  // it has zoomed in and takes touches; its countdown runs
    ASSERT_TRUE(day.tap(offer->object(), "Panel/useBtn"));
    EXPECT_EQ(day.vo().gems, 0);
    aim = [](int) { return true; };
    ASSERT_TRUE(playPeriod());
    EXPECT_EQ(played, before + 1) << "one more chance";
    EXPECT_EQ(sim()->currentTime(), end + 1) << "the half ends a minute later";
    EXPECT_TRUE(sim()->gtUsed());
    EXPECT_EQ(eng::Object::findObjectOfType<UseGTCDView>(), nullptr) << "no second offer";
}

/** Every commentary message of the match: the event and whether it came in the first half. */
class MessageLog : public eng::Component {
public:
    std::vector<std::pair<MatchEventPtr, bool>> seen;
    void awake() override {
        for (const std::string& n : MatchSimulator::EVENT_MESSAGES)
            if (n == MatchSimulator::MSG_ATTACK || n == MatchSimulator::MSG_SHOOT_RESULT)
                MessageTable::listenFor<MatchEventPtr>(*this, n, [this](const MatchEventPtr& e) {
                    seen.emplace_back(e, MatchSimulator::instance->isFirstHalf());
                });
    }
};

TEST_F(LiveMatchFlow, ContinuePressedWhileTheHalfTimeLineShowsRunsOneClock) {
    // Pressed as soon as it shows, the second half's clock began while the first half's end still
    // showed: the first half's clock ran on beside it, the minutes went by twice as fast (a chance left
    // at 56' came back at 86') and lines came out of minute order.
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    aim = [](int) { return false; };
    ASSERT_TRUE(kickOff());
    sim()->timeScale = 0.1f;
    auto* log = sim()->object().addComponent<MessageLog>();
    ASSERT_TRUE(day.stepUntil(
        [&] {
            if (MatchSimulator* s = sim(); s && s->isWaitingPlayerOperate()) {
                day.playChance(false);
                ++played;
            }
            return continueButton() != nullptr && eng::Engine::get().scenes().activeSceneName() == "LeagueScene";
        },
        60000));
    ASSERT_TRUE(sim()->isRunning()) << "the half-time line is still showing";
    h.tap(MatchDay::centre(continueButton()));
    h.step();
    ASSERT_FALSE(sim()->isFirstHalf());
    int last = sim()->currentTime();
    bool steady = true;
    ASSERT_TRUE(day.stepUntil(
        [&] {
            if (MatchSimulator* s = sim(); s && s->isWaitingPlayerOperate()) {
                day.playChance(false);
                ++played;
            }
            const int now = sim()->currentTime();
            if (now > last + 1) steady = false;
            last = now;
            return continueButton() != nullptr && !sim()->isRunning() &&
                   eng::Engine::get().scenes().activeSceneName() == "LeagueScene";
        },
        60000));
    EXPECT_TRUE(steady) << "the clock never moves two minutes at once";
    // Each event's lines once, and in minute order within each half.
    int minute[2] = {0, 0};
    for (const auto& [e, first] : log->seen) {
        EXPECT_GE(e->time, minute[first]) << "minute order";
        minute[first] = e->time;
    }
    std::map<const MatchEventVO*, int> count;
    for (const auto& [e, first] : log->seen) ++count[e.get()];
    for (const auto& [e, n] : count) EXPECT_LE(n, 2) << "an event's build-up and result, once each";
}

TEST_F(LiveMatchFlow, TheGoalAttemptOfferSaysWhenTheGemsCannotPayIt) {
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    h.runFor(0.5f);
    EncounterVO evo;
    evo.team1 = day.vo().myTeam;
    evo.team2 = day.vo().teamsStatus.begin()->second.back().id;
    evo.leagueIndex = day.vo().teamsStatus.begin()->first;
    for (int gems : {0, UseGTCDView::OTHER_PRICE - 1, UseGTCDView::OTHER_PRICE}) {
        SCOPED_TRACE(gems);
        day.vo().gems = gems;
        UseGTCDView* offer = UseGTCDView::create(evo);
        ASSERT_NE(offer, nullptr);
        h.step(2);
        const bool short_ = gems < UseGTCDView::OTHER_PRICE;
        EXPECT_EQ(label(offer->object(), "Panel/desc"),
                  short_ ? LM::getText("goalAttemptShort_", gems) : LM::getText("goalAttemptText"));
        eng::Object::destroy(&offer->object());
        h.step(2);
    }
}

TEST_F(LiveMatchFlow, AOneLegCupKnockoutLevelAtFullTimeGoesToExtraTime) {
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    ASSERT_TRUE(day.waitHub());
    LeagueMainView::instance->onClose();
    // The Challenge Trophy (16 clubs in one leg) at its quarter-finals, the user's club drawn at home.
    const int cupID = 3, me = day.vo().myTeam;
    std::erase_if(day.vo().cupStatus, [](const CupStatusVO& c) { return c.cupID == cupID; });
    CupStatusVO cup;
    cup.cupID = cupID;
    std::vector<int> entrants = {me};
    for (const TeamStatusVO& t : day.vo().teamsStatus.begin()->second)
        if (t.id != me && entrants.size() < 16) entrants.push_back(t.id);
    for (int id : entrants) {
        TeamStatusVO t;
        t.id = id;
        t.cupID = cupID;
        WorldSimulator::resetTeamStatusVO(World::loaded(), t, &day.vo());
        cup.teamsStatus.push_back(t);
    }
    day.vo().cupStatus.push_back(cup);
    CupStatusVO& c = day.vo().cupStatus.back();
    InitTeamsForCup::setTeamGroupForGroupStage(World::loaded(), c, day.vo(), false);
    c.round = 4;
    CupVOPtr info = c.info(World::loaded());
    ASSERT_TRUE(info && info->isMustWinOrLoseRound(c.round));
    if (auto* list = CupSimulator::roundList(c.round, c, *info)) {
        list->clear();
        for (int id : entrants) list->push_back({id, 0, false});
    }
    auto evo = std::make_shared<EncounterVO>();
    evo->team1 = me;
    evo->team2 = entrants[1];
    evo->cupID = cupID;
    ASSERT_TRUE(kickOffFrom(evo, 0));
    // Only the user's chances, all missed: level at full time.
    MatchSimulator& s = *sim();
    aim = [](int) { return false; };
    ASSERT_TRUE(playPeriod());
    ASSERT_TRUE(tapContinue());
    ASSERT_NE(playUntilOffer(), nullptr);
    // Nobody answers: the offer runs out and the match ends level.
    ASSERT_TRUE(playPeriod());
    EXPECT_EQ(eng::Object::findObjectOfType<UseGTCDView>(), nullptr);
    EXPECT_EQ(s.result->team1Goals, s.result->team2Goals);
    EXPECT_EQ(label(MatchDay::view()->object(), "Panel/bottom/continue/continueBtn/Text"), LM::getText("goET"));
    ASSERT_TRUE(tapContinue());
    aim = [](int n) { return n % 2 == 1; };
    ASSERT_TRUE(playPeriod());
    EXPECT_TRUE(s.isExtraMatchTime());
    EXPECT_NE(s.result->team1Goals, s.result->team2Goals) << "extra time ends decided";
    EXPECT_FALSE(s.needEXMatch(s.evo()));
    EXPECT_EQ(label(MatchDay::view()->object(), "Panel/bottom/continue/continueBtn/Text"), LM::getText("continue"));
    // Leaving a cup match: the busy overlay 0.5 s later, the reward a second after the cup runner is done.
    ASSERT_TRUE(tapContinue());
    const double left = eng::Time::timeD();
    ASSERT_TRUE(day.stepUntil([] { return AsynLoadingView::instance.get() != nullptr; }));
    EXPECT_NEAR(eng::Time::timeD() - left, MatchSimulateView::LOADING_DELAY, 0.05);
    ASSERT_TRUE(day.stepUntil([] { return !CupRoundRunner::instance; }));
    const double back = eng::Time::timeD();
    ASSERT_TRUE(day.stepUntil([] { return eng::Object::findObjectOfType<MyMatchResultView>() != nullptr; }));
    EXPECT_NEAR(eng::Time::timeD() - back, MatchSimulateView::REWARD_DELAY, 0.05);
    EXPECT_EQ(day.vo().cupStatus.back().round, 5) << "the cup round moved on";
}

TEST_F(LiveMatchFlow, AnEventMatchLevelAtFullTimeGoesToExtraTime) {
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    ASSERT_TRUE(day.waitHub());
    LeagueMainView::instance->onClose();
    // The event list hands its match to the pre-match pop-up with the event's price.
    auto ev = std::make_shared<EventVO>();
    ev->name = "Derby Night";
    ev->team1 = day.vo().myTeam;
    ev->team2 = day.vo().myTeam == 1 ? 2 : 1;
    ev->haveET = true;
    auto evo = std::make_shared<EncounterVO>();
    evo->team1 = ev->team1;
    evo->team2 = ev->team2;
    evo->eventVO = ev;
    evo->myEventTeam = ev->team1;
    day.vo().gems = 5;
    ASSERT_TRUE(kickOffFrom(evo, 2));
    EXPECT_EQ(day.vo().gems, 3) << "the event's price";
    // Only the user's chances in this match, all missed: level at full time.
    MatchSimulator& s = *sim();
    aim = [](int) { return false; };
    ASSERT_TRUE(playPeriod());
    ASSERT_TRUE(tapContinue());
    ASSERT_TRUE(playPeriod());
    EXPECT_EQ(eng::Object::findObjectOfType<UseGTCDView>(), nullptr) << "no offer in an event match";
    EXPECT_EQ(label(MatchDay::view()->object(), "Panel/bottom/continue/continueBtn/Text"), LM::getText("goET"));
    ASSERT_TRUE(tapContinue());
    const int beforeET = played;
    aim = [](int) { return true; };
    ASSERT_TRUE(playPeriod());
    EXPECT_TRUE(s.isExtraMatchTime());
    EXPECT_GE(played, beforeET + 1);
    EXPECT_NE(s.result->team1Goals, s.result->team2Goals) << "extra time ends decided";
    EXPECT_EQ(s.currentTime(), MatchSimulator::ET_GOAL_END_MINUTE);
    ASSERT_TRUE(tapContinue());
    EXPECT_TRUE(day.stepUntil([] { return eng::Object::findObjectOfType<EventMatchResultView>() != nullptr; }));
}
