#pragma once
// The seed of the chance the kick scene plays: the rule (Randomor::randomSeed)
// with what the running match simulator gives (its full time and the events
// played so far).

/** The kick scene's chance seed (static). */
struct ChanceSeed {
    /** Randomor::randomSeed with the running match's clock, none without a running match. */
    static int current();
};
