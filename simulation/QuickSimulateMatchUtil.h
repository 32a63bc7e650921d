#pragma once
// Quick simulation of the fixtures the user does not play: a result from the
// two sides' abilities alone, with scorers and assisters for the tables. It
// runs on the end-of-round worker thread, which uses no engine service, so
// its randomness comes from a list of values drawn on the main thread
// beforehand and read round-robin.

#include "core/career/MatchResult.h"
#include "core/data/World.h"

#include <vector>

/** The quick simulation and its random list (static). One thread at a time may draw from it. */
class QuickSimulateMatchUtil {
public:
    /** Values in the random list. */
    static constexpr int RANDOM_COUNT = 300;
    /** Attack rounds of a quick-simulated match. */
    static constexpr int ATTACK_ROUNDS = 6;
    /** Share of the two strengths added to each side, so weak sides still score. */
    static constexpr float STRENGTH_BASE = 0.32f;
    /** Extra goal weight per point of strength lead. */
    static constexpr float LEAD_WEIGHT = 5.0f;
    /** A side may lead by more than two goals only when stronger than the other by this factor. */
    static constexpr float LEAD_CAP_FACTOR = 1.2f;
    /** Cup strength gaps (points of P1 - P2) that give the stronger side a goal / take one from the other. */
    static constexpr float CUP_BONUS_GAP = 8.0f;
    static constexpr float CUP_MALUS_GAP = 15.0f;

    /** The random values, each from 0 to 1 (both ends possible). */
    static inline std::vector<float> randomList;
    /** Read position in randomList. */
    static inline int randomIndex = 0;
    /** The list has been filled. */
    static inline bool randomInited = false;

    /** Marks the list initialised, resets the read position to 0 and refills the list with
     *  RANDOM_COUNT values drawn from the engine's generator. Main thread; cannot fail. */
    static void initRandom();
    /** The next value of the list scaled to iDown + (iUp - iDown) x v, truncated toward zero (iUp only
     *  for v = 1); the position wraps to 0 after the last value. Before initRandom: the error
     *  "Random not inited" and iDown. */
    static int getRandomValue(int iDown, int iUp);
    /** The simulated match of team1 (home) against team2: six attack rounds weighted by the sides'
     *  abilities, a cap on leads, the cup bonus for a clearly stronger side, and one more goal for the
     *  stronger side (team2 when equal) when no draw is allowed and the score is level. The abilities are
     *  the world's. */
    static MatchResult getResult(const World& world, int team1, int team2, bool canDraw, bool isCup);
};
