#pragma once
// Quick simulation of the fixtures the user does not play. Its worker thread
// uses no engine service, so its randomness comes from a list of values
// drawn on the main thread beforehand.

#include <vector>

/** The quick simulation's random list (the match rules join it with the season simulation). */
class QuickSimulateMatchUtil {
public:
    /** Values in the random list. */
    static constexpr int RANDOM_COUNT = 300;
    /** The random values, each from 0 to 1 (both ends possible). */
    static inline std::vector<float> randomList;
    /** Read position in randomList. */
    static inline int randomIndex = 0;
    /** The list has been filled. */
    static inline bool randomInited = false;

    /** Marks the list initialised, resets the read position to 0 and refills the list with
     *  RANDOM_COUNT values drawn from the engine's generator. Main thread; cannot fail. */
    static void initRandom();
};
