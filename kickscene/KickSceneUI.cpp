#include "kickscene/KickSceneUI.h"

#include "engine/core/Object.h"

#include "kickscene/GameSession.h"

void KickSceneUI::awake() {
    if (GameSession::isReplay) object().setActive(false);
}
