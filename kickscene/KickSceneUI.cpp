/*
 * On waking, deactivates its own object if the scene's attempt is a replay.
 */
#include "kickscene/KickSceneUI.h"

#include "engine/core/Object.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

void KickSceneUI::awake() {
    if (GameSession::sceneAttempt().isReplay) object().setActive(false);
}
