/*
 * Puts the process-wide state (data folder, settings, input, screen, random, clock) into a known
 * condition, then builds an engine on it and drives it frame by frame. The pointer calls only
 * queue an event, while tap, drag and key also run the frames that keep press and release apart.
 * Teardown drops the engine first and its folder last.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/platform/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

#include <cstdlib>
#include <filesystem>

namespace eng::test {

Harness::Harness() {
    init(Options{});
}
Harness::Harness(const Options& o) {
    init(o);
}

void Harness::init(const Options& o) {
    char tmpl[] = "/tmp/touchline-test-XXXXXX";
    char* d = mkdtemp(tmpl);
    // mkdtemp fills in the X's in place, so the template must be a writable array; it returns null
    // on failure.
    dataDir_ = d ? d : "/tmp/touchline-test";
    Paths::setDataDir(dataDir_);
    Prefs::reload();
    Input::reset();
    Screen::setSize(o.width, o.height);
    Device::clearQuit();
    Random::seed(o.seed);
    Clock::setRealtimeClock([] { return REALTIME; });
    engine_ = std::make_unique<Engine>();
    if (o.installSystems) {
        // Static because its address is handed over and must stay valid after init returns.
        static AppOptions opts;
        opts.headless = true;
        installEngineSystems(*engine_, AppContext{&opts, false, false, nullptr});
    }
}

Harness::~Harness() {
    engine_.reset();
    Prefs::reload();
    Input::reset();
    Device::clearLanguageOverride();
    Device::clearQuit();
    Clock::setRealtimeClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Input::beginFrame();
        engine_->frame(dt);
    }
}

void Harness::runFor(float seconds, float dt) {
    // Rounds to the nearest frame, so 0.99 s at 0.1 s a frame runs 10, and even a tiny time runs
    // one.
    int n = static_cast<int>(seconds / dt + 0.5f);
    step(n < 1 ? 1 : n, dt);
}

bool Harness::runUntil(const std::function<bool()>& pred, float maxSeconds, float dt) {
    float t = 0;
    while (t < maxSeconds) {
        if (pred()) return true;
        step(1, dt);
        t += dt;
    }
    // One last check, since the final frame may have made pred true; with maxSeconds 0 this is the
    // only check.
    return pred();
}

void Harness::loadScene(const std::string& name) {
    engine_->scenes().loadScene(name);
    engine_->processPendingSceneLoad();
}

void Harness::pointerDown(Vec2 p, int id) {
    Input::queuePointerDown(id, p);
}
void Harness::pointerMove(Vec2 p, int id) {
    Input::queuePointerMove(id, p);
}
void Harness::pointerUp(Vec2 p, int id) {
    Input::queuePointerUp(id, p);
}

void Harness::tap(Vec2 p) {
    pointerDown(p);
    step();
    pointerUp(p);
    step();
}

void Harness::drag(Vec2 a, Vec2 b, float seconds) {
    pointerDown(a);
    step();
    // One move per frame at 60 a second: 0.5 s gives 30 moves, 32 frames with press and release.
    int n = static_cast<int>(seconds * 60.0f);
    if (n < 1) n = 1;
    for (int i = 1; i <= n; ++i) {
        pointerMove(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
        step();
    }
    pointerUp(b);
    step();
}

void Harness::key(Key k) {
    Input::queueKeyDown(k);
    step();
    Input::queueKeyUp(k);
    step();
}

}  // namespace eng::test
