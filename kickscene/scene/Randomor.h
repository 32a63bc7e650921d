#pragma once
// The kick scene's repeatable random source: 500 values drawn once per
// process and walked from a seed taken from the career state, so the same
// chance set up twice (after a retry) places and moves things the same way.

#include <vector>

/** A walk over the stored random values. */
class Randomor {
public:
    /** Number of stored values. */
    static constexpr int COUNT = 500;
    /** Added to every derived seed; the debug harness raises it to vary a repeated chance. */
    static inline int startValue = 0;

    /** Starts at index |seed|. */
    explicit Randomor(int seed);
    /** Starts at index |round(seed) + randomSeed()| (callers pass sums of coordinates). */
    explicit Randomor(float seed);
    explicit Randomor(double seed) : Randomor(static_cast<float>(seed)) {}

    /** min + truncate((max - min) × value); a result reaching max becomes max - 1. */
    int Range(int min, int max);
    /** min + (max - min) × value. */
    float Range(float min, float max);
    float Range(double min, double max) { return Range(static_cast<float>(min), static_cast<float>(max)); }

    /** The stored values, drawn from the engine generator (0..1, both ends possible) on first use. */
    static const std::vector<float>& randomValues();
    /** Seed of the current chance, from the career state (a fresh draw without a career). */
    static int randomSeed();

    int seed() const { return _seed; }

private:
    float random();
    int _seed = 0;
};
