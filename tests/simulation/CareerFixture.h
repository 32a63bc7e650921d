#pragma once
// A new career in the shipped world on a headless engine, with helpers that
// step frames while the round and save workers run.

#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ContractGenerator.h"
#include "career/ui/RoundSkipOverlay.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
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
#include <gtest/gtest.h>
#include <thread>

namespace careerfixture {

/** A headless engine with the list of quick-simulation values drawn from its seed and a new career. */
struct Career {
    explicit Career(int club = 7, uint64_t seed = 1) : h(options(seed)) {
        game::registerGame();
        LeagueEncounterUtil::clearCache();
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::initRandom();
        ok = CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, club, 10000, "Ayo"));
    }
    ~Career() {
        RoundWorker::release();
        settle();
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::randomInited = false;
    }
    static eng::test::Harness::Options options(uint64_t seed) {
        eng::test::Harness::Options o;
        o.seed = seed;
        return o;
    }
    LeagueStatusVO& vo() { return *CookieForLeague::currentLeagueData(); }

    /** Steps frames (sleeping a little each, so workers get on) until pred holds; false after maxFrames. */
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            step();
        }
        return pred();
    }
    /** One frame; counts the saves that start in it. */
    void step(float dt = 1.0f / 60.0f) {
        h.step(1, dt);
        const bool busy = BackgroundSaver::busy();
        if (busy && !saverWasBusy) ++saves;
        saverWasBusy = busy;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    /** No runner, skipper or saver is left. */
    static bool idle() {
        return !LeagueRoundRunner::instance && !CupRoundRunner::instance && !SkipNoMeRound::instance &&
               !BackgroundSaver::busy();
    }
    void settle() { stepUntil(idle); }

    /** The user's result of his league fixture of the current round, quick-simulated. */
    MatchResult myResult() {
        auto e =
            LeagueEncounterUtil::getEncounterVO(World::loaded(), vo().myTeam, vo().round, vo().myLeagueIndex, vo());
        EXPECT_TRUE(e) << "the user has a fixture in round " << vo().round;
        return e ? QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2, true, false) : MatchResult{};
    }

    eng::test::Harness h;
    bool ok = false;
    int saves = 0;
    bool saverWasBusy = false;
};

/**
 * Plays the running season to its end as the career hub does, every match quick-simulated: each time
 * the hub starts, the due cup rounds without the user, then his next fixture of the league round (his
 * club's cup tie, his national team's, his league match), set as the session's fixture, through its
 * runner and a save, as the reward screen makes; the skipper for rounds without one. betweenRounds runs
 * before each league round.
 */
inline void playSeason(Career& c, const std::function<void()>& betweenRounds = nullptr) {
    while (!(c.vo().isAllSeasonEnd(World::loaded()) &&
             CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()))) {
        if (betweenRounds) betweenRounds();
        const int round = c.vo().round;
        while (c.vo().round == round) {
            SimulateNoMeCupsBeforeRoundCommand().excute(World::loaded(), c.vo(), true, runRoundFollowUps);
            c.settle();
            bool back = false;
            auto e = AllEncounterUtil::getEncounterVO(World::loaded(), c.vo(), c.vo().myTeam, round,
                                                      c.vo().myLeagueIndex, true);
            // The hub keeps the fixture it sets until it sets the next: the rules after the round judge it.
            if (e) LeagueSession::instance().setEvo(e);
            if (e && e->isCup()) {
                const CupStatusVO* cup = CupSimulator::getCupStatusVO(e->cupID, c.vo());
                ASSERT_TRUE(cup);
                const int cupRound = cup->round;
                const MatchResult r = QuickSimulateMatchUtil::getResult(
                    World::loaded(), e->team1, e->team2, CupSimulator::canDrawInRound(World::loaded(), *cup), true);
                ASSERT_TRUE(CupRoundRunner::run(
                    World::loaded(), CookieForLeague::currentLeagueData(), r, e->cupID, cupRound, runRoundFollowUps,
                    [&] { back = true; }, false));
                ASSERT_TRUE(c.stepUntil([&] { return back; }));
                ASSERT_EQ(CupSimulator::getCupStatusVO(e->cupID, c.vo())->round, cupRound + 1) << "cup " << e->cupID;
                CookieForLeague::saveCurrentLeague(true);
            } else if (e) {
                const MatchResult r =
                    QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2, true, false);
                ASSERT_TRUE(LeagueRoundRunner::run(
                    World::loaded(), CookieForLeague::currentLeagueData(), r, round, runRoundFollowUps,
                    [&] { back = true; }, false));
                ASSERT_TRUE(c.stepUntil([&] { return back; }));
                CookieForLeague::saveCurrentLeague(true);
            } else {
                ASSERT_TRUE(startRoundSkip([&] { back = true; }));
                ASSERT_TRUE(c.stepUntil([&] { return back; }));
            }
            c.settle();
        }
        ASSERT_GT(c.vo().round, round) << "the round moved on";
    }
}

/** Signs his club for next season and turns the season over. */
inline void changeSeason(Career& c) {
    PendingContractVO next;
    next.team = c.vo().myTeam;
    next.contract = ContractGenerator(World::loaded(), &c.vo())
                        .generate(next.team, WorldSimulator::getTeamLeagueIndex(World::loaded(), next.team, c.vo()));
    c.vo().nextContract = next;
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *CookieForLeague::currentLeagueData()));
    c.settle();
}

}  // namespace careerfixture
