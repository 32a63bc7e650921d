#pragma once
// The league situation generator's store. This is the part the kick scene
// reads so far: the current league situation. Generating one from the
// simulator's request comes with the league chances.

#include "kickscene/LevelData.h"

#include <memory>

/** The current league situation (static). */
class LeagueLevelManager {
public:
    /** The current league situation, or null before the first one. */
    static LevelData* getLevelData() { return _data.get(); }
    /** Replaces the current situation (the generator's result). */
    static void setLevelData(std::shared_ptr<LevelData> d) { _data = std::move(d); }
    static void reset() { _data.reset(); }

private:
    static inline std::shared_ptr<LevelData> _data;
};
