// Loading the whole shipped world through the readers: the four world files,
// the shoes, the boosts and the other items, parsed and turned into records.
// Goal: under 50 ms.
#include "engine/core/Paths.h"

#include "core/data/BoostConfProxy.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "progression/OtherItemConProxy.h"

#include <benchmark/benchmark.h>

namespace {

template <class Proxy>
size_t loadOne() {
    Proxy p;
    eng::XmlDoc doc;
    doc.loadResource(Proxy::RESOURCE);
    p.read(doc, Proxy::RESOURCE);
    return sizeof p;
}

void BM_LoadWorld(benchmark::State& state) {
    eng::Paths::setResourceDir(TOUCHLINE_SOURCE_DIR "/resources");
    size_t teams = 0;
    for (auto _ : state) {
        TeamsConfigProxy t;
        eng::XmlDoc doc;
        doc.loadResource(TeamsConfigProxy::RESOURCE);
        t.read(doc, TeamsConfigProxy::RESOURCE);
        teams = t.getTeamList().size();
        benchmark::DoNotOptimize(loadOne<LeagueConfProxy>());
        benchmark::DoNotOptimize(loadOne<NationConfProxy>());
        benchmark::DoNotOptimize(loadOne<CupConfProxy>());
        benchmark::DoNotOptimize(loadOne<ShoesConfProxy>());
        benchmark::DoNotOptimize(loadOne<BoostConfProxy>());
        benchmark::DoNotOptimize(loadOne<OtherItemConProxy>());
    }
    state.counters["teams"] = static_cast<double>(teams);
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

}  // namespace
