#pragma once
// Training levels. This is the part the kick scene needs so far: a level per
// number, made on the first request and kept until reset. The training run's
// own level design comes with the practice modes.

#include "kickscene/LevelData.h"

#include <map>
#include <memory>

/** The generated training levels (static). */
class AcademyLevelManager {
public:
    /** The training level of that number; never null. */
    static LevelData* getLevelData(int level);
    /** Forgets the generated levels so the next request makes them anew. The levels forgotten by
     *  this reset stay alive until the next one: the scene that was playing one of them (a lost
     *  attempt resets before its scene is replaced) may still read it until it goes. */
    static void reset() {
        _retired = std::move(_levels);
        _levels.clear();
    }

private:
    static inline std::map<int, std::shared_ptr<LevelData>> _levels;
    static inline std::map<int, std::shared_ptr<LevelData>> _retired;
};
