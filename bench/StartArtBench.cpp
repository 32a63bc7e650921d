// What the title screen's pictures cost to paint: the backdrop, the emblem,
// the light burst, the icons and the flags are painted in code once per run,
// when the first start page opens, so this is a one-time wait at start-up.
#include "core/ui/start/StartArt.h"

#include <benchmark/benchmark.h>

static void BM_PaintStartPictures(benchmark::State& state) {
    for (auto _ : state) StartArt::repaint();
}
BENCHMARK(BM_PaintStartPictures)->Unit(benchmark::kMillisecond)->Iterations(5);
