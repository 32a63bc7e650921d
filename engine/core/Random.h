#pragma once
// Random numbers. A real range includes both ends; an integer range excludes
// its upper end. The engine generator is seedable so runs can be repeated;
// cosmetic draws (shakes, particles) use their own generator so they never
// shift the game's draws.

#include "engine/math/Vector.h"

#include <cstdint>

namespace eng {

/** A small PCG32 generator. */
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next();
    /** 0..1, both ends possible. */
    float value();
    /** a..b, both ends possible (a > b is allowed and mirrors). */
    float range(float a, float b) { return a + (b - a) * value(); }
    /** a..b-1; a when b <= a. */
    int range(int a, int b);

private:
    uint64_t state_ = 0, inc_ = 0;
};

/** The engine's general generator. */
class Random {
public:
    static void seed(uint64_t s) { gen().reseed(s); }
    static float value() { return gen().value(); }
    static float range(float a, float b) { return gen().range(a, b); }
    static int range(int a, int b) { return gen().range(a, b); }
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static Rng& gen();
    /** The generator for draws that only change looks. */
    static Rng& cosmetic();
};

}  // namespace eng
