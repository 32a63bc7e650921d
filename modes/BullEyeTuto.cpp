/*
 * Decides at start whether the hint may stay, then watches the pointer until a drag removes it.
 * Replays and other modes destroy it before the preference is written, so they do not use up its
 * single showing.
 */
#include "modes/BullEyeTuto.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Input.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

void BullEyeTuto::start() {
    if (GameSession::sceneAttempt().mode != GameMode::ACADEMY || GameSession::sceneAttempt().isReplay ||
        eng::Prefs::hasKey(key)) {
        eng::Object::destroy(&object());
        return;
    }
    // Shown once: marked at once, so a later attempt never shows it again.
    eng::Prefs::setInt(key, 1);
}

void BullEyeTuto::update() {
    if (eng::Input::getMouseButtonDown(0)) {
        _startPos = eng::Input::mousePosition();
        _isDown = true;
    }
    if (eng::Input::getMouseButtonUp(0)) _isDown = false;
    // Measured from the point of the press, so a slow drag counts too, while a tap that stays
    // within DRAG_PX leaves the hint up.
    if (_isDown && (eng::Input::mousePosition() - _startPos).magnitude() > DRAG_PX) eng::Object::destroy(&object());
}
