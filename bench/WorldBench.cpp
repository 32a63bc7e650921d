// Cost of the world's rounds in the shipped world (26 leagues).
//
// BM_WorldRound: league round 3 of a new career with club 6 (nation 10000), which carries group round 1
// of the five club cups: the end-of-round workers' work alone (the user's league result and a quick
// simulation of every other fixture of every league; each cup's round with the user's tie where he has
// one), on a copy of the career, without frame waits. Counter `fixtures`: results written per round.
// Goal: at most 20 ms (it runs behind a live screen after every match).
//
// BM_WorldSeason: a whole season of a new career through the real runners on the stepped frame loop, as
// the hub plays it (the due cup rounds without the user, his cup tie or league match quick-simulated and
// handed to its runner, the skipper for rounds without one, the saves), every cup of 2017 included, then
// the season change. Goal: at most 2 s.
#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ContractGenerator.h"
#include "career/ui/RoundSkipOverlay.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/WorldSimulator.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

/** A new career with club 6 and the fixtures of every league loaded. */
void newCareer() {
    game::registerGame();
    QuickSimulateMatchUtil::initRandom();
    CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, 6, 10000, "Bench"));
    for (const std::string& index : LeagueConfProxy::instance().getLeagueIndexList())
        LeagueEncounterUtil::initEncounterConf(World::loaded(), index);
}

bool idle() {
    return !LeagueRoundRunner::instance && !CupRoundRunner::instance && !SkipNoMeRound::instance &&
           !BackgroundSaver::busy();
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
    auto fixture = LeagueEncounterUtil::getEncounterVO(World::loaded(), vo->myTeam, 3, vo->myLeagueIndex, *vo);
    const MatchResult mine =
        QuickSimulateMatchUtil::getResult(World::loaded(), fixture->team1, fixture->team2, true, false);
    int fixtures = 1;
    for (const auto& [key, teams] : vo->teamsStatus)
        for (const EncounterVO& e : LeagueEncounterUtil::getEncounterList(World::loaded(), 3, key, *vo))
            if (e.team1 != vo->myTeam && e.team2 != vo->myTeam) ++fixtures;
    // The cups due on round 3, each with the user's result when his side plays in it.
    std::vector<std::pair<int, std::optional<MatchResult>>> cups;
    for (const CupStatusVO& cup : vo->cupStatus) {
        if (!CupSimulator::isRoundDue(World::loaded(), cup, 3)) continue;
        fixtures += static_cast<int>(CupEncounterUtil::getEncounterList(World::loaded(), cup.round, cup).size());
        std::optional<MatchResult> his;
        if (auto e = CupEncounterUtil::getEncounterVO(
                World::loaded(), CupSimulator::getMyTeamByCup(World::loaded(), cup, *vo), cup.round, cup))
            his = QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2,
                                                    CupSimulator::canDrawInRound(World::loaded(), cup), true);
        cups.emplace_back(cup.cupID, his);
    }
    LeagueEncounterUtil::noLoading = true;  // as on the worker thread: everything is loaded
    for (auto _ : state) {
        state.PauseTiming();
        LeagueStatusVO copy = *vo;
        state.ResumeTiming();
        WorldSimulator::handleMyResult(World::loaded(), &mine, 3, copy);
        WorldSimulator::handleRestTeamsResults(World::loaded(), 3, copy);
        for (const auto& [cupID, his] : cups) {
            CupStatusVO& cup = *CupSimulator::getCupStatusVO(cupID, copy);
            CupSimulator::handleMyResult(World::loaded(), his ? &*his : nullptr, cup, copy);
            CupSimulator::handleRestTeamsResults(World::loaded(), cup.round, cupID, copy);
        }
        benchmark::DoNotOptimize(copy.teamsStatus);
        benchmark::DoNotOptimize(copy.cupStatus);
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
        while (!(vo->isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), *vo))) {
            SimulateNoMeCupsBeforeRoundCommand().excute(World::loaded(), *vo, true, runRoundFollowUps);
            stepUntil(h, idle);
            bool back = false;
            const int round = vo->round;
            auto e = AllEncounterUtil::getEncounterVO(World::loaded(), *vo, vo->myTeam, round, vo->myLeagueIndex, true);
            if (e && e->isCup()) {
                const CupStatusVO* cup = CupSimulator::getCupStatusVO(e->cupID, *vo);
                CupRoundRunner::run(
                    World::loaded(), CookieForLeague::currentLeagueData(),
                    QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2,
                                                      CupSimulator::canDrawInRound(World::loaded(), *cup), true),
                    e->cupID, cup->round, runRoundFollowUps, [&] { back = true; }, false);
                stepUntil(h, [&] { return back; });
                CookieForLeague::saveCurrentLeague(true);
            } else if (e) {
                LeagueRoundRunner::run(
                    World::loaded(), CookieForLeague::currentLeagueData(),
                    QuickSimulateMatchUtil::getResult(World::loaded(), e->team1, e->team2, true, false), round,
                    runRoundFollowUps, [&] { back = true; }, false);
                stepUntil(h, [&] { return back; });
                CookieForLeague::saveCurrentLeague(true);
            } else {
                startRoundSkip([&] { back = true; });
                stepUntil(h, [&] { return back; });
            }
            stepUntil(h, idle);
        }
        PendingContractVO next;
        next.team = vo->myTeam;
        next.contract = ContractGenerator(World::loaded(), vo.get()).generate(next.team, vo->myLeagueIndex);
        vo->nextContract = next;
        runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *CookieForLeague::currentLeagueData()));
        stepUntil(h, idle);
        benchmark::DoNotOptimize(vo->season);
    }
    CookieForLeague::clearCurrentLeagueData();
}

}  // namespace

BENCHMARK(BM_WorldRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSeason)->Unit(benchmark::kMillisecond)->Iterations(3);
