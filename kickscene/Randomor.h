#pragma once
// The kick scene's repeatable random source: 500 values drawn once per
// process and walked from a seed taken from the career state, so the same
// chance set up twice (after a retry) places and moves things the same way.
// The running match's part of the seed is handed in by the caller (the kick
// scene reads it from the match simulator: ChanceSeed).

#include <optional>
#include <vector>

/** A walk over the stored random values. */
class LeagueStatusVO;

class Randomor {
public:
    /** Number of stored values. */
    static constexpr int COUNT = 500;
    /** What the running match adds to a chance's seed. */
    struct MatchClock {
        int fullTime = 0;      ///< the match's full time
        int passedEvents = 0;  ///< the events played so far
    };

    /** Starts at index |seed|. */
    explicit Randomor(int seed);
    /** Starts at index |round(seed) + chanceSeed| (callers pass sums of coordinates and the chance's
     *  seed, randomSeed). */
    Randomor(float seed, int chanceSeed);
    Randomor(double seed, int chanceSeed) : Randomor(static_cast<float>(seed), chanceSeed) {}
    // A coordinate sum always comes with the chance's seed.
    explicit Randomor(float) = delete;
    explicit Randomor(double) = delete;

    /** min + truncate((max - min) × value); a result reaching max becomes max - 1. */
    int Range(int min, int max);
    /** min + (max - min) × value. */
    float Range(float min, float max);
    float Range(double min, double max) { return Range(static_cast<float>(min), static_cast<float>(max)); }

    /** The stored values, drawn from the engine generator (0..1, both ends possible) on first use. */
    static const std::vector<float>& randomValues();
    /** Seed of the current chance, from the career whose chance it is (null: none, a fresh draw), its
     *  fixture, the running match's clock (none outside a match) and the kick scene's session (its
     *  training level and seedOffset). */
    static int randomSeed(const LeagueStatusVO* career, const std::optional<MatchClock>& match);

    int seed() const { return _seed; }

private:
    float random();
    int _seed = 0;
};
