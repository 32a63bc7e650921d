#pragma once
// Training levels. This is the part the kick scene needs so far: a level per
// number, made on the first request and kept until reset. The training run's
// own level design comes with the practice modes.

#include "kickscene/LevelData.h"

#include <deque>
#include <map>
#include <memory>

/** The generated training levels (static). */
class AcademyLevelManager {
public:
    /** The training level of that number; never null. */
    static LevelData* getLevelData(int level);
    /** Resets whose forgotten levels are kept alive (a lost attempt resets twice before its scene
     *  is replaced, and a new run once more). */
    static constexpr size_t KEPT_RESETS = 4;

    /** Forgets the generated levels so the next request makes them anew. The forgotten levels stay
     *  alive for the next KEPT_RESETS resets: the scene that was playing one of them may still
     *  read it until it goes. */
    static void reset() {
        _retired.push_back(std::move(_levels));
        _levels.clear();
        while (_retired.size() > KEPT_RESETS) _retired.pop_front();
    }

private:
    static inline std::map<int, std::shared_ptr<LevelData>> _levels;
    static inline std::deque<std::map<int, std::shared_ptr<LevelData>>> _retired;
};
