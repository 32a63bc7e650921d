#pragma once
// Game time. Game time advances by the frame's real delta times the time
// scale (0 stops it); real time always advances. Physics runs in fixed steps
// of 0.02 s of game time.
//
// Two game clocks: the scene's (time(), fixedTime()) starts at 0 with every
// scene load, so a scene loaded again sees the very same clock values and a
// retried chance repeats exactly (absolute times in floats round differently
// the longer the game has run); the engine's (timeD()) runs on across scene
// loads, for what outlives a scene (persistent services, their waits).

#include <cstdint>

namespace eng {

/** The clock's values (engine-internal). */
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    /** Game time and physics time since the scene loaded (both 0 at a load). */
    double sceneTime = 0, sceneFixedTime = 0;
    /** Game seconds since the last physics step (what the fixed-step accumulator holds). */
    double sinceFixed = 0;
    float delta = 0, unscaledDelta = 0;
    float timeScale = 1, fixedDelta = 0.02f;
    bool inFixed = false;
    uint64_t frame = 0;
    int targetFrameRate = 60;
};

/** The clock of the current frame. Written only by the engine. */
class Time {
public:
    /** Game seconds since the scene loaded. */
    static float time() { return static_cast<float>(s_.sceneTime); }
    /** Game seconds since the engine started: runs on across scene loads. */
    static double timeD() { return s_.time; }
    /** Game seconds of this frame (the fixed step while physics steps run). */
    static float deltaTime() { return s_.inFixed ? s_.fixedDelta : s_.delta; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static double unscaledTimeD() { return s_.unscaledTime; }
    static float unscaledDeltaTime() { return s_.unscaledDelta; }
    static float realtimeSinceStartup() { return static_cast<float>(s_.unscaledTime); }
    static float timeScale() { return s_.timeScale; }
    static void setTimeScale(float s) { s_.timeScale = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return s_.fixedDelta; }
    /** Game time of the last physics step since the scene loaded. */
    static float fixedTime() { return static_cast<float>(s_.sceneFixedTime); }
    static bool inFixedStep() { return s_.inFixed; }
    /** Game seconds since the last physics step, below one fixed step (the share of the next step
     *  interpolated bodies show); 0 right after a scene load. */
    static double sinceFixedStep() { return s_.sinceFixed; }
    static uint64_t frameCount() { return s_.frame; }
    /** Frames per second the shell aims for (60 in play, 4 while the app is paused). */
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void setTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
    /** Longest real delta a single frame takes into account (slow frames are clamped). */
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Engine;
    using State = TimeState;
    static inline State s_;
};

}  // namespace eng
