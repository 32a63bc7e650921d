#pragma once
// The training run's levels as a session of attempts keeps them: each level
// is made on its first request and kept until a reset, so every part of the
// kick scene that asks for the current level during one attempt sees the same
// situation. The training generator (AcademyLevelManager) makes them into it.

#include <deque>
#include <map>
#include <memory>

struct LevelData;

/** The kept training levels and what the next one follows on from (a plain record). */
struct TrainingLevels {
    /** The levels made since the last reset, by level number. */
    std::map<int, std::shared_ptr<LevelData>> made;
    /** The levels of the last few resets, kept alive: the scene that was playing one of them may still
     *  read it until it goes. */
    std::deque<std::map<int, std::shared_ptr<LevelData>>> retired;
    /** Levels made so far, never reset: a new run carries on the side and camera cycle where the last
     *  one stopped. */
    int madeCount = 0;

    bool operator==(const TrainingLevels&) const = default;
};
