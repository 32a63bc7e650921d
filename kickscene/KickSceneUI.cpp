#include "kickscene/KickSceneUI.h"

#include "engine/core/Object.h"

#include "kickscene/AttemptSession.h"

void KickSceneUI::awake() {
    if (AttemptSession::current().isReplay) object().setActive(false);
}
