// Cost of the world's rounds in the shipped world (26 leagues).
//
// BM_WorldRound: league round 3 of a new career with club 6 (nation 10000): the end-of-round worker's
// work alone (the user's result and a quick simulation of every other fixture of every league, on the
// worker's copy of the career), without frame waits. Counter `fixtures`: results written per round.
// Goal: at most 20 ms (it runs behind a live screen after every match).
//
// BM_WorldSeason: a whole season of a new career through the real runners on the stepped frame loop
// (the user's fixture quick-simulated and handed over, the skipper for rounds without one, the saves),
// then the season change. Goal: at most 2 s.
#include "app/Game.h"
#include "career/ContractGenerator.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveLeagueThread.h"
#include "core/data/LeagueConfProxy.h"
#include "engine/testing/Harness.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/HandleEndOfLeagueRoundThread.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/WorldSimulator.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

/** A new career with club 6 and the fixtures of every league loaded. */
void newCareer() {
    game::registerGame();
    QuickSimulateMatchUtil::initRandom();
    WorldSimulator::initLeague(0, 6, 10000, "Bench");
    for (const std::string& index : LeagueConfProxy::instance().getLeagueIndexList())
        LeagueEncounterUtil::initEncounterConf(index);
}

bool idle() {
    return !HandleEndOfLeagueRoundThread::instance && !SkipNoMeRound::instance && !SaveLeagueThread::busy();
}

void stepUntil(eng::test::Harness& h, const std::function<bool()>& pred) {
    while (!pred()) {
        h.step();
        std::this_thread::yield();
    }
}

void BM_WorldRound(benchmark::State& state) {
    eng::test::Harness h;
    newCareer();
    const auto& vo = CookieForLeague::currentLeagueData();
    vo->round = 3;
    auto fixture = LeagueEncounterUtil::getEncounterVO(vo->myTeam, 3, vo->myLeagueIndex);
    const MatchResult mine = QuickSimulateMatchUtil::getResult(fixture->team1, fixture->team2, true, false);
    int fixtures = 1;
    for (const auto& [key, teams] : vo->teamsStatus)
        for (const EncounterVO& e : LeagueEncounterUtil::getEncounterList(3, key, *vo))
            if (e.team1 != vo->myTeam && e.team2 != vo->myTeam) ++fixtures;
    LeagueEncounterUtil::noLoading = true;  // as on the worker thread: everything is loaded
    for (auto _ : state) {
        state.PauseTiming();
        LeagueStatusVO copy = *vo;
        state.ResumeTiming();
        WorldSimulator::handleMyResult(&mine, 3, copy);
        WorldSimulator::handleRestTeamsResults(3, copy);
        benchmark::DoNotOptimize(copy.teamsStatus);
    }
    LeagueEncounterUtil::noLoading = false;
    state.counters["fixtures"] = fixtures;
    CookieForLeague::clearCurrentLeagueData();
}

void BM_WorldSeason(benchmark::State& state) {
    eng::test::Harness h;
    for (auto _ : state) {
        newCareer();
        const auto& vo = CookieForLeague::currentLeagueData();
        while (!(vo->isAllSeasonEnd() && CupSimulator::isAllCupEnd())) {
            bool back = false;
            const int round = vo->round;
            if (auto e = AllEncounterUtil::getEncounterVO(vo->myTeam, round, vo->myLeagueIndex, true)) {
                HandleEndOfLeagueRoundThread::run(
                    QuickSimulateMatchUtil::getResult(e->team1, e->team2, true, false), round, [&] { back = true; },
                    false, false);
                stepUntil(h, [&] { return back; });
                CookieForLeague::saveCurrentLeague(true);
            } else {
                SkipNoMeRound::create([&] { back = true; });
                stepUntil(h, [&] { return back; });
            }
            stepUntil(h, idle);
        }
        PendingContractVO next;
        next.team = vo->myTeam;
        next.contract = ContractGenerator().generate(next.team, vo->myLeagueIndex);
        vo->nextContract = next;
        WorldSimulator::handleEndOfSeason();
        stepUntil(h, idle);
        benchmark::DoNotOptimize(vo->season);
    }
    CookieForLeague::clearCurrentLeagueData();
}

}  // namespace

BENCHMARK(BM_WorldRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSeason)->Unit(benchmark::kMillisecond)->Iterations(3);
