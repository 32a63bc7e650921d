#pragma once
// The tutorial number of the attempt being played (0: no lesson), and which
// touches count as the player starting to act on a lesson.

#include "engine/core/Time.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/LevelManager.h"

namespace tuto {

/** Whether the pointer is over a button (the pause button, a pop-up's buttons). */
bool pointerOnButton();

/** Whether the pointer held now is the player acting on the lesson: not while the game stands still
 *  (paused, a picture tutorial open) and not on a button, so pausing and resuming leave the lesson's
 *  hints as they were. */
inline bool touchActs() {
    return !pointerOnButton() && eng::Time::timeScale() > 0;
}

/** LevelData::tuto of the attempt's situation, 0 without one. A replay plays no lesson: its hints would
 *  cover the playback bar, whatever level was played last. */
inline int current() {
    if (GameSession::sceneAttempt().isReplay) return 0;
    const LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    return d ? d->tuto : 0;
}

}  // namespace tuto
