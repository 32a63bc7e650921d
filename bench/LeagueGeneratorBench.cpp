// Cost of generating one league chance (the situation and its placements) as
// the simulated match hands it over: a shot, a pass and a corner of a
// mid-career record. It runs once per user chance on the main thread while
// the kick scene is about to load, so a millisecond would go unnoticed; the
// placements scan their 1600, 440 and 360 cells once per person.
#include "engine/core/Random.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/LeagueChance.h"
#include "simulation/MatchSession.h"

#include <benchmark/benchmark.h>

namespace {

void generate(benchmark::State& state, KickType kind) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 3;
    career->round = 20;
    CookieForLeague::setCurrentLeagueData(career);
    MatchSession::instance = std::make_shared<MatchSession>();
    eng::Random::seed(7);
    LevelDataCondition c;
    c.kickType = kind;
    for (auto _ : state) {
        LeagueChance::generate(c);
        benchmark::DoNotOptimize(AttemptSession::current().league.current.get());
    }
    AttemptSession::current().league = {};
    MatchSession::instance.reset();
    CookieForLeague::clearCurrentLeagueData();
}

void BM_GenerateShot(benchmark::State& state) {
    generate(state, KickType::NORMAL);
}
void BM_GeneratePass(benchmark::State& state) {
    generate(state, KickType::PASS);
}
void BM_GenerateCorner(benchmark::State& state) {
    generate(state, KickType::CORNOR);
}

}  // namespace

BENCHMARK(BM_GenerateShot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateCorner)->Unit(benchmark::kMicrosecond);
