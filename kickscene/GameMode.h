#pragma once
// The mode of a session of attempts in the kick scene.

#include <cstdint>

/** What the kick scene is being played for. */
enum class GameMode : int32_t {
    CHALLANGE = 0,  ///< the hand-made challenge levels; page 1 is the tutorial
    ACADEMY = 1,    ///< a training run (daily coin kick or free practice)
    LEAGUE = 2,     ///< a chance handed over by the simulated match
    REPLAY = 3,     ///< recorded attempts being watched
};
