/*
 * start() keeps the note only in academy mode, on a windy level that is not a dribble and while
 * the key is not stored; otherwise the object destroys itself. update() follows the press and
 * destroys it on a drag.
 */
#include "kickscene/scene/wind/WindTuto.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Input.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/LevelManager.h"

void WindTuto::start() {
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    const bool show = GameSession::sceneAttempt().mode == GameMode::ACADEMY && d && !d->isDribble() && d->wind > 0 &&
                      !eng::Prefs::hasKey(key);
    if (!show) {
        eng::Object::destroy(&object());
        return;
    }
    eng::Prefs::setInt(key, 1);
}

void WindTuto::update() {
    const eng::Vec2 p = eng::Input::mousePosition();
    if (eng::Input::getMouseButtonDown(0)) {
        _startPos = {p.x, p.y, 0};
        _isDown = true;
    }
    if (eng::Input::getMouseButtonUp(0)) _isDown = false;
    // The distance counts straight from the press point, so wandering about within 30 px keeps the
    // note open.
    if (_isDown && (eng::Vec3(p.x, p.y, 0) - _startPos).magnitude() > CLOSE_DRAG_PX) {
        _isDown = false;
        eng::Object::destroy(&object());
    }
}
