/*
 * Switches its own object off on waking during a replay.
 */
#include "kickscene/scene/KickSceneUI.h"

#include "engine/core/Object.h"

#include "kickscene/scene/GameSession.h"

void KickSceneUI::awake() {
    if (GameSession::isReplay) object().setActive(false);
}
