#pragma once
// A career in the shipped world played on into its season through the real
// round runners (the user's matches quick-simulated, as the hub would play
// them), and taps and drags on the standings screens by their element paths.

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "MatchDayDriver.h"
#include "app/Game.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/RoundSkipOverlay.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/LeagueRoundRunner.h"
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
 *  harness, made as the match-day driver makes it, with helpers that play its rounds through the runners. */
struct Season : matchday::MatchDay {
    explicit Season(eng::test::Harness& harness, int club = 7) : MatchDay(harness, club) {}

    /** The user's fixture of the current league round (a due cup tie first), or none. */
    std::shared_ptr<EncounterVO> myFixture() {
        const TeamStatusVO* mine = vo().myTeamStatus();
        return AllEncounterUtil::getEncounterVO(World::loaded(), vo(), vo().myTeam, vo().round,
                                                mine ? mine->leagueIndex : vo().myLeagueIndex, true);
    }

    /** Plays the user's next match day (or the rounds without him up to it) through the runners, the
     *  way the hub does; the fixture played stays in the session. False when nothing could be played. */
    bool playMatchDay() {
        SimulateNoMeCupsBeforeRoundCommand().excute(World::loaded(), vo(), true, runRoundFollowUps);
        if (!stepUntil(idle)) return false;
        bool back = false;
        std::shared_ptr<EncounterVO> e = myFixture();
        if (!e) {
            if (!startRoundSkip([&] { back = true; })) return false;
            return stepUntil([&] { return back; }) && stepUntil(idle);
        }
        LeagueSession::instance().setEvo(e);
        if (e->isCup()) {
            const CupStatusVO* cup = CupSimulator::getCupStatusVO(e->cupID, vo());
            if (!cup) return false;
            lastResult = QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2,
                                                           CupSimulator::canDrawInRound(World::loaded(), *cup), true);
            if (!CupRoundRunner::run(
                    World::loaded(), CookieForLeague::currentLeagueData(), lastResult, e->cupID, cup->round,
                    runRoundFollowUps, [&] { back = true; }, false))
                return false;
        } else {
            lastResult = QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2, true, false);
            if (!LeagueRoundRunner::run(
                    World::loaded(), CookieForLeague::currentLeagueData(), lastResult, vo().round, runRoundFollowUps,
                    [&] { back = true; }, false))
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

    /** Drags from the middle of an element by a distance in screen pixels over seconds. */
    void drag(eng::Object* o, eng::Vec2 by, float seconds = 0.4f) {
        const eng::Vec2 a = centre(o);
        h.drag(a, a + by, seconds);
    }

    /** The user's result of the last match day played. */
    MatchResult lastResult;
};

/** The first live component of a type, or null. */
template <class T>
T* find() {
    return eng::Object::findObjectOfType<T>();
}

}  // namespace standings
