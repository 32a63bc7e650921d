/*
 * Parks a confetti shower above the camera's view and starts it once when a live league shot is
 * won. start() disables the component in other modes and in replays; update() polls the session,
 * and _isGoal stops a second start.
 */
#include "kickscene/scene/effects/WinParticle.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/LevelManager.h"

void WinParticle::start() {
    // Without a camera the half height falls back to 5, placing the shower at y 5.1.
    const float top = effectCam.get() ? effectCam->orthographicSize : 5.0f;
    transform().setLocalPosition({0, top + 0.1f, 1});
    if (eng::Object* p = object().find("particle")) p->setActive(false);
    if (GameSession::sceneAttempt().mode != GameMode::LEAGUE || GameSession::sceneAttempt().isReplay) setEnabled(false);
}

void WinParticle::update() {
    if (_isGoal) return;
    GameSession* s = GameSession::instance.get();
    if (!s || !s->isWin()) return;
    const LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    // A level without data counts as a plain shot and still gets confetti.
    if (d && d->isPassOrDribble()) return;
    _isGoal = true;
    show();
}

void WinParticle::show() {
    if (eng::Object* p = object().find("particle")) {
        p->setActive(true);
        if (auto* ps = p->getComponent<eng::ParticleSystem>()) ps->play();
    }
}
