#pragma once
// The tutorial number of the attempt being played (0: no lesson).

#include "kickscene/GameSession.h"
#include "kickscene/LevelManager.h"

namespace tuto {

/** LevelData::tuto of the attempt's situation, 0 without one. */
inline int current() {
    const LevelData* d = LevelManager::instance().getDataByLevel(GameSession::level());
    return d ? d->tuto : 0;
}

} // namespace tuto
