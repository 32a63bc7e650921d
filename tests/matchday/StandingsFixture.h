#pragma once
// A career in the shipped world played on into its season through the real
// round runners (the user's matches quick-simulated, as the hub would play
// them), and taps and drags on the standings screens by their element paths.

#include "app/Game.h"
#include "career/LeagueMainView.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/SaveLeagueThread.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/HandleEndOfCupRoundThread.h"
#include "simulation/HandleEndOfLeagueRoundThread.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/RoundWorker.h"
#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/WorldSimulator.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace standings {

/** A new career (club 7 of the shipped world: a 20-team league and the two-legged Champions Cup) on a
 *  harness, with helpers that play its rounds and work its screens. */
struct Season {
    explicit Season(eng::test::Harness& harness, int club = 7) : h(harness) {
        game::registerGame();
        LeagueEncounterUtil::clearCache();
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::initRandom();
        ok = WorldSimulator::initLeague(0, club, 10000, "Ayo");
    }
    ~Season() {
        RoundWorker::release();
        stepUntil(idle, 600);
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::randomInited = false;
    }
    LeagueStatusVO& vo() { return *CookieForLeague::currentLeagueData(); }
    static bool idle() {
        return !HandleEndOfLeagueRoundThread::instance && !HandleEndOfCupRoundThread::instance &&
               !SkipNoMeRound::instance && !SaveLeagueThread::busy();
    }
    void step() {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            step();
        }
        return pred();
    }

    /** The user's fixture of the current league round (a due cup tie first), or none. */
    std::shared_ptr<EncounterVO> myFixture() {
        const TeamStatusVO* mine = vo().myTeamStatus();
        return AllEncounterUtil::getEncounterVO(vo().myTeam, vo().round, mine ? mine->leagueIndex : vo().myLeagueIndex,
                                                true);
    }

    /** Plays the user's next match day (or the rounds without him up to it) through the runners, the
     *  way the hub does; the fixture played stays in the session. False when nothing could be played. */
    bool playMatchDay() {
        SimulateNoMeCupsBeforeRoundCommand().excute(true);
        if (!stepUntil(idle)) return false;
        bool back = false;
        std::shared_ptr<EncounterVO> e = myFixture();
        if (!e) {
            if (!SkipNoMeRound::create([&] { back = true; })) return false;
            return stepUntil([&] { return back; }) && stepUntil(idle);
        }
        LeagueSession::instance().setEvo(e);
        if (e->isCup()) {
            const CupStatusVO* cup = CupSimulator::getCupStatusVO(e->cupID);
            if (!cup) return false;
            lastResult =
                QuickSimulateMatchUtil::getResult(e->team1, e->team2, CupSimulator::canDrawInRound(*cup), true);
            if (!HandleEndOfCupRoundThread::run(
                    lastResult, e->cupID, cup->round, [&] { back = true; }, false, false))
                return false;
        } else {
            lastResult = QuickSimulateMatchUtil::getResult(e->team1, e->team2, true, false);
            if (!HandleEndOfLeagueRoundThread::run(
                    lastResult, vo().round, [&] { back = true; }, false, false))
                return false;
        }
        return stepUntil([&] { return back; }) && stepUntil(idle);
    }
    /** Plays match days until the league round reaches round. */
    bool playTo(int round) {
        while (vo().round < round)
            if (!playMatchDay()) return false;
        return true;
    }
    /** Plays match days until pred holds (at most limit of them). */
    bool playUntil(const std::function<bool()>& pred, int limit = 80) {
        for (int i = 0; i < limit && !pred(); ++i)
            if (!playMatchDay()) return false;
        return pred();
    }

    /** The middle of a UI element, in screen pixels. */
    static eng::Vec2 centre(eng::Object* o) {
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    /** Taps the element at a path below a root; false when it is not there or not shown. */
    bool tap(eng::Object& root, const std::string& path) {
        eng::Object* o = root.find(path);
        if (!o || !o->activeInHierarchy()) return false;
        h.tap(centre(o));
        return true;
    }
    /** Drags from the middle of an element by a distance in screen pixels over seconds. */
    void drag(eng::Object* o, eng::Vec2 by, float seconds = 0.4f) {
        const eng::Vec2 a = centre(o);
        h.drag(a, a + by, seconds);
    }

    eng::test::Harness& h;
    bool ok = false;
    /** The user's result of the last match day played. */
    MatchResult lastResult;
};

/** The first live component of a type, or null. */
template <class T>
T* find() {
    return eng::Object::findObjectOfType<T>();
}

}  // namespace standings
