#pragma once
// A live match on stepped frames without screens: a small world of teams, a career in memory, the
// simulator with its event list and a component that notes every message with its game time. The
// kick scene is a bare stand-in scene here: when a chance reaches it, the test's scripted outcome is
// handed back as the kick scene would (recording, outcome, back to "LeagueScene").

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/CoreScenes.h"
#include "core/ui/CoreUi.h"
#include "matchday/ui/LeagueChanceLaunch.h"
#include "replay/ReplayData.h"
#include "simulation/MatchEvents.h"
#include "simulation/MatchSession.h"
#include "simulation/MatchSimulator.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace livematch {

/** One message as the match's object received it. */
struct Heard {
    std::string name;
    double time = 0;      ///< game time
    int minute = 0;       ///< the simulator's full minute then
    MatchEventPtr event;  ///< the event (null for messages without one)
};

/** Notes every message of the live match. */
class MessageLog : public eng::Component {
public:
    std::vector<Heard> heard;
    std::function<void(const Heard&)> onHeard;

    void awake() override {
        std::vector<std::string> names = MatchSimulator::EVENT_MESSAGES;
        names.push_back(MatchSimulator::MSG_GO_KICK_SCENE);
        names.push_back(MatchSimulator::MSG_OPEN_GOAL_ATTEMPT);
        for (const std::string& name : names) {
            MessageTable::listen(*this, name, [this, name](const std::any& a) {
                Heard e{name, eng::Time::timeD(), 0, nullptr};
                if (const MatchEventPtr* p = std::any_cast<MatchEventPtr>(&a)) e.event = *p;
                if (MatchSimulator* s = getComponent<MatchSimulator>()) e.minute = s->currentFullTime();
                heard.push_back(e);
                if (onHeard) onHeard(heard.back());
                // As the match view does: the chance handed over goes to the kick scene.
                if (name == MatchSimulator::MSG_GO_KICK_SCENE) startPendingLeagueChance();
            });
        }
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Heard& e : heard) n += e.name == name;
        return n;
    }
    const Heard* first(const std::string& name, int from = 0) const {
        for (size_t i = static_cast<size_t>(from); i < heard.size(); ++i)
            if (heard[i].name == name) return &heard[i];
        return nullptr;
    }
    /** The messages about one event, in order. */
    std::vector<Heard> about(const MatchEventPtr& e) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.event == e) out.push_back(h);
        return out;
    }
};

/** A team of the fixture world (abilities decide chances, the names make scorers). */
inline std::string team(int id, float ability, const std::string& attack = "Ava|Brio|Cole",
                        const std::string& middle = "Dino|Enzo") {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id, "</name><ability>", ability,
                    "</ability><abilityOrder>1</abilityOrder><kit>3</kit><leagueIndex>1_1</leagueIndex>",
                    "<needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>", attack,
                    "</playersAttack><playersMiddle>", middle, "</playersMiddle></Team>");
}

/** Teams 1 and 2 are equal (60), 3 is weak (1), 4 strong (99). */
inline const std::string WORLD = "<Teams>" + team(1, 60) + team(2, 60) + team(3, 1) + team(4, 99) + "</Teams>";

class LiveMatch : public ::testing::Test {
protected:
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career;
    MatchSimulator* sim = nullptr;
    MessageLog* log = nullptr;
    eng::Object* match = nullptr;
    /** The outcome the stand-in kick scene hands back for a chance. */
    std::function<PlayerControlResultVO(const MatchEventVO&)> outcome = [](const MatchEventVO&) {
        return PlayerControlResultVO{};
    };
    int handedBack = 0;

    void SetUp() override {
        core::registerCoreScenes();
        core::registerCoreUi();
        eng::SceneManager::registerScene("KickScene", [] { core::addPersistentServices(); });
        h.loadScene("LeagueScene");
        TeamsConfigProxy::loadFromText(WORLD);
        career = std::make_shared<LeagueStatusVO>();
        career->season = 2;
        career->round = 5;
        career->myTeam = 1;
        CookieForLeague::setCurrentLeagueData(career);
    }
    void TearDown() override {
        if (match) eng::Object::destroy(match);
        h.step();
        CookieForLeague::clearCurrentLeagueData();
        TeamsConfigProxy::reset();
        ShoesConfProxy::reset();
    }

    static EncounterVO league(int home, int away) { return matchevents::leagueFixture(home, away); }
    static EncounterVO cup(int home, int away) {
        EncounterVO e;
        e.team1 = home;
        e.team2 = away;
        e.cupID = 3;
        return e;
    }
    static EncounterVO event(int home, int away, int mine, bool haveET) {
        return matchevents::eventFixture(home, away, mine, haveET);
    }

    /** The match object as the view's template makes it (event list first, then the simulator). */
    void makeMatch() {
        match = eng::Object::create("MatchSimulateView");
        match->dontDestroyOnLoad();
        match->addComponent<MatchEventManager>();
        sim = match->addComponent<MatchSimulator>();
        log = match->addComponent<MessageLog>();
        answerOffer([this] { sim->needWaitGT = false; });
        h.step();
    }
    /** Starts a match with its own drawn schedule. */
    void start(const EncounterVO& evo, int myTeam) {
        if (!match) makeMatch();
        sim->startMatch(World::loaded(), career, evo.team1, evo.team2, myTeam, evo);
    }

    /** An event of the running fixture. */
    MatchEventPtr chance(int minute, bool firstHalf, bool mine, KickType kind) const {
        return matchevents::chance(*sim, minute, firstHalf, mine, kind);
    }
    MatchEventPtr marker(int minute, bool firstHalf, bool isStart) const {
        return matchevents::marker(*sim, minute, firstHalf, isStart);
    }
    /** Starts a match whose schedule is the given chances, then the starts and ends of both halves
     *  (the second half ending at secondHalfEnd). */
    void startScripted(const EncounterVO& evo, int myTeam, std::vector<MatchEventPtr> chances, int secondHalfEnd = 47) {
        start(evo, myTeam);
        scripted(std::move(chances), secondHalfEnd);
    }
    void scripted(std::vector<MatchEventPtr> chances, int secondHalfEnd = 47) {
        for (auto& e : chances) {
            e->homeTeam = sim->team1();
            e->awayTeam = sim->team2();
        }
        chances.push_back(marker(1, true, true));
        chances.push_back(marker(45, true, false));
        chances.push_back(marker(1, false, true));
        chances.push_back(marker(secondHalfEnd, false, false));
        sim->replaceEvents(chances);
    }

    /** One frame, answering the stand-in kick scene like the real one would at a chance's end. */
    void frame() {
        h.step();
        if (sim && sim->isWaitingPlayerOperate() && h.engine().scenes().activeSceneName() == "KickScene") {
            MatchEventPtr e = sim->currentMatchEvent();
            PlayerControlResultVO res = outcome(e ? *e : MatchEventVO{});
            if (e && !e->isPass() && !e->isDribble())
                sim->addReplay(std::make_shared<ReplayData>(), res.isGoal, !res.isWin, res.isAssist);
            sim->onPlayerOprateDone(res);
            ++handedBack;
            h.engine().scenes().loadScene("LeagueScene");
        }
    }
    /** Frames until pred holds (true) or seconds of game time pass. */
    bool playUntil(const std::function<bool()>& pred, float seconds = 120) {
        const double until = eng::Time::timeD() + seconds;
        while (eng::Time::timeD() < until) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
    /** Plays the period to its end message. */
    bool playToEnd(const std::string& endMessage, float seconds = 120) {
        const int before = log->count(endMessage);
        return playUntil([&] { return log->count(endMessage) > before && !sim->isRunning(); }, seconds);
    }
    /** A match played from kick-off to full time (both halves). */
    bool playBothHalves() {
        if (!playToEnd(MatchSimulator::MSG_FIRST_HALF_END)) return false;
        sim->startSecondHalf();
        return playToEnd(MatchSimulator::MSG_SECOND_HALF_END);
    }
    /** The goal-attempt offer is answered by this (the default declines it). */
    void answerOffer(std::function<void()> fn) {
        log->onHeard = [fn](const Heard& e) {
            if (e.name == MatchSimulator::MSG_OPEN_GOAL_ATTEMPT) fn();
        };
    }
};

/** A won chance as the kick scene reports it. */
inline PlayerControlResultVO won(bool goal, bool assist) {
    PlayerControlResultVO r(goal, assist);
    r.isWin = true;
    return r;
}

/** Seconds of one frame of the harness. */
constexpr double FRAME = 1.0 / 60.0;

}  // namespace livematch
