#pragma once
// A new career in the shipped world on a headless engine, with helpers that
// step frames while the round and save workers run.

#include "app/Game.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveLeagueThread.h"
#include "engine/testing/Harness.h"
#include "simulation/HandleEndOfCupRoundThread.h"
#include "simulation/HandleEndOfLeagueRoundThread.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/RoundWorker.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/WorldSimulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace careerfixture {

/** A headless engine with the list of quick-simulation values drawn from its seed and a new career. */
struct Career {
    explicit Career(int club = 7, uint64_t seed = 1) : h(options(seed)) {
        game::registerGame();
        LeagueEncounterUtil::clearCache();
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::initRandom();
        ok = WorldSimulator::initLeague(0, club, 10000, "Ayo");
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
        const bool busy = SaveLeagueThread::busy();
        if (busy && !saverWasBusy) ++saves;
        saverWasBusy = busy;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    /** No runner, skipper or saver is left. */
    static bool idle() {
        return !HandleEndOfLeagueRoundThread::instance && !HandleEndOfCupRoundThread::instance &&
               !SkipNoMeRound::instance && !SaveLeagueThread::busy();
    }
    void settle() { stepUntil(idle); }

    /** The user's result of his league fixture of the current round, quick-simulated. */
    MatchResult myResult() {
        auto e = LeagueEncounterUtil::getEncounterVO(vo().myTeam, vo().round, vo().myLeagueIndex);
        EXPECT_TRUE(e) << "the user has a fixture in round " << vo().round;
        return e ? QuickSimulateMatchUtil::getResult(e->team1, e->team2, true, false) : MatchResult{};
    }

    eng::test::Harness h;
    bool ok = false;
    int saves = 0;
    bool saverWasBusy = false;
};

}  // namespace careerfixture
