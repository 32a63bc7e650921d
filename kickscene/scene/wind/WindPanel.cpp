/*
 * start() takes the wind from the replay's data or from the level, falling back to no wind when
 * neither is there, and turns the arrow once. update() then only spins the fan, using the strength
 * stored by start().
 */
#include "kickscene/scene/wind/WindPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/LevelManager.h"
#include "replay/ui/ReplayManager.h"

#include <cmath>

float WindPanel::arrowAngle(const eng::Vec3& wind) {
    // The wind's ground axes x and z become the screen's x and y, and its vertical part is
    // ignored: a wind of (0, 0, 3) gives 90 degrees.
    return std::atan2(wind.z, wind.x) * eng::Mathf::Rad2Deg;
}

void WindPanel::start() {
    if (GameSession::sceneAttempt().isReplay) {
        windVel = ReplayManager::data ? ReplayManager::data->windVel : eng::Vec3();
    } else {
        LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
        windVel = d ? d->windVel : eng::Vec3();
    }
    _magnitude = windVel.magnitude();
    _targetQ = eng::Quat::euler(0, 0, arrowAngle(windVel));
    if (eng::Object* a = arrow.get()) a->transform().setLocalRotation(_targetQ);
    if (_magnitude == 0) object().setActive(false);
}

void WindPanel::update() {
    eng::Object* f = fan.get();
    if (!f) return;
    // Scaled by the frame time, so the speed doesn't depend on the frame rate: strength 2 over
    // 0.02 s turns the fan by 4.4 degrees.
    eng::Quat turn = eng::Quat::euler(0, 0, _magnitude * eng::Time::deltaTime() * FAN_DEG_PER_STRENGTH);
    f->transform().setLocalRotation(f->transform().localRotation() * turn);
}
