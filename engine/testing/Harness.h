#pragma once
// In-process driver for tests: an engine with a temporary data folder, the
// real resources, a 540x960 screen and a fixed frame time, plus pointer and
// key injection. One harness at a time. The device's real-time clock stands
// still at REALTIME while the harness lives (a test that wants it to move
// sets its own), so nothing a test checks drifts with the machine's speed.

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/platform/Input.h"

#include <functional>
#include <memory>
#include <string>

namespace eng::test {

/** A headless engine for one test. */
class Harness {
public:
    struct Options {
        int width = 540, height = 960;
        bool installSystems = true;  ///< the engine systems a headless app has
        uint64_t seed = 1;
    };
    /** The real-time clock's reading while the harness lives. */
    static constexpr double REALTIME = 100.0;

    Harness();
    explicit Harness(const Options& o);
    ~Harness();

    Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    /** Runs frames of dt seconds of real time each. */
    void step(int frames = 1, float dt = 1.0f / 60.0f);
    /** Runs frames until seconds of real time have passed. */
    void runFor(float seconds, float dt = 1.0f / 60.0f);
    /** Runs frames until pred holds (true) or maxSeconds pass (false). */
    bool runUntil(const std::function<bool()>& pred, float maxSeconds, float dt = 1.0f / 60.0f);
    /** Requests a scene and builds it at once. */
    void loadScene(const std::string& name);

    // Pointer positions are screen pixels from the bottom-left, like Input.
    void pointerDown(Vec2 p, int id = 0);
    void pointerMove(Vec2 p, int id = 0);
    void pointerUp(Vec2 p, int id = 0);
    /** Press and release on the next frame (two frames run). */
    void tap(Vec2 p);
    /** Press at a, move over seconds to b one step per frame, release (frames run). */
    void drag(Vec2 a, Vec2 b, float seconds);
    /** Press and release a key (two frames run). */
    void key(Key k);

private:
    void init(const Options& o);
    std::unique_ptr<Engine> engine_;
    std::string dataDir_;
};

}  // namespace eng::test
