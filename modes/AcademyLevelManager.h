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
    /** Forgets the generated levels so the next request makes them anew. */
    static void reset() { _levels.clear(); }

private:
    static inline std::map<int, std::shared_ptr<LevelData>> _levels;
};
