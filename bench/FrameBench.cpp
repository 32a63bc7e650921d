// One engine frame of a busy scene: 2,000 objects with 3 components each
// (update and late update), 500 running routines and 500 running tweens.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {
struct Spin : eng::Component {
    float a = 0;
    void update() override { a += 0.01f; }
    void lateUpdate() override { transform().setLocalEulerAngles({0, a, 0}); }
};
struct Bob : eng::Component {
    float t = 0;
    void update() override {
        t += 0.016f;
        transform().setLocalPosition({0, t * 0.001f, 0});
    }
};
struct Idle : eng::Component {
    int n = 0;
    void update() override { ++n; }
    // Never returns, so a started routine stays alive through the timed frames.
    eng::Routine loop() {
        for (;;) co_await eng::WaitSeconds{0.05f};
    }
};
}  // namespace

static void BM_EngineFrame(benchmark::State& state) {
    eng::test::Harness h;
    std::vector<Idle*> idles;
    // Each object gets three updates and one late update, so a frame makes 6,000 and 2,000 of
    // these calls.
    for (int i = 0; i < 2000; ++i) {
        eng::Object* o = eng::Object::create("o");
        o->addComponent<Spin>();
        o->addComponent<Bob>();
        idles.push_back(o->addComponent<Idle>());
    }
    h.step();
    for (int i = 0; i < 500; ++i) idles[static_cast<size_t>(i)]->startRoutine(idles[static_cast<size_t>(i)]->loop());
    for (int i = 0; i < 500; ++i) {
        // Objects 1000 to 1499 take the tweens while 0 to 499 run the routines, so no object
        // carries both.
        eng::Object* o = &idles[static_cast<size_t>(1000 + i)]->object();
        // The huge duration keeps the tweens running; short ones would finish and drop out of the
        // measurement.
        eng::Tweens::scale(o->transform(), {2, 2, 2}, 1e6f);
    }
    // Takes the routines' and tweens' first frame outside the timed loop.
    h.step();
    for (auto _ : state) h.step();
    state.counters["objects"] = 2000;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
