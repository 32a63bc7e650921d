// Cost of reading the largest event list the loader takes (256 KiB: about
// 2,000 well-formed events, of which the first 200 are read and checked),
// which runs once per download on the main thread at start, and of one
// bull's-eye hit test of the ball's path over a physics step, which runs 50
// times a second for the shown target.
#include "engine/core/Log.h"

#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "modes/EventConfProxy.h"
#include "modes/EventLoader.h"
#include "modes/ui/BullEye.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string biggestList() {
    std::string s = "<Events>";
    for (int i = 0;; ++i) {
        std::string e = "<event><id>ev" + std::to_string(i) + "</id><name>Cup Final " + std::to_string(i) +
                        "</name><team1>1</team1><team2>2</team2><endDate>2031.12.31</endDate><award>500</award>"
                        "<cost>2</cost><haveET>1</haveET><exp>80</exp></event>";
        if (s.size() + e.size() + 9 > EventLoader::MAX_BODY_BYTES) break;
        s += e;
    }
    return s + "</Events>";
}

void BM_ReadLargestEventList(benchmark::State& state) {
    const std::string xml = biggestList();
    eng::Log::setQuiet(true);
    const TeamsConfigProxy& teams = World::loaded().teams;
    for (auto _ : state) benchmark::DoNotOptimize(EventConfProxy::instance().initData(teams, xml));
    eng::Log::setQuiet(false);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
    EventConfProxy::reset();
}

void BM_TargetHitTestPerStep(benchmark::State& state) {
    const eng::Vec3 c(3.34f, 2.4f, 50.45f), n(0, 0, 1);
    float z = 49.0f;
    for (auto _ : state) {
        z = z > 50.9f ? 49.0f : z + 0.001f;
        benchmark::DoNotOptimize(
            BullEye::sphereSweepTouchesDisc({3.0f, 2.3f, z}, {3.1f, 2.32f, z + 0.6f}, 0.11f, c, n, 0.48f, 0.064f));
    }
}

}  // namespace

BENCHMARK(BM_ReadLargestEventList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetHitTestPerStep)->Unit(benchmark::kNanosecond);
