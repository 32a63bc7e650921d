/*
 * start() fetches the level's wind and the ball's parts once, and fixedUpdate() turns them into a
 * force in each physics step. A replay disables the component before anything is looked up, while
 * a level without wind deactivates the whole object. The ball's own affectByWind flag can hold the
 * push back at any step.
 */
#include "kickscene/scene/wind/WindAffectBall.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/LevelManager.h"

float WindAffectBall::heightShare(float ballHeight, float ballRadius) {
    // Measured from the ball's lowest point: radius 0.11 and centre height 0.86 leave 0.86 - 0.11
    // - 0.5 = 0.25, a quarter of the full push.
    float h = ballHeight - ballRadius - START_HEIGHT;
    if (h > 1) h = 1;
    // This also catches the negative values of a ball below the start height, which would
    // otherwise push it against the wind.
    if (h < MIN_SHARE + 1e-4f) h = 0;  // a tenth of a millimetre of slack for float noise at 0.55 m
    return h;
}

void WindAffectBall::start() {
    if (GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    windVel = d ? d->windVel : eng::Vec3();
    if (!ball.get()) ball = KickSceneObjects::ball();
    if (eng::Object* b = ball.get()) {
        ballRig = b->getComponent<eng::Rigidbody>();
        _b = b->getComponent<Ball>();
        _ballCom = _b;
        _ballTrans = &b->transform();
        if (auto* col = b->getComponent<eng::Collider>()) _ballRadius = col->bounds().size().y * 0.5f;
    }
    if (windVel.sqrMagnitude() == 0) object().setActive(false);
}

void WindAffectBall::fixedUpdate() {
    Ball* b = _ballCom.get();
    eng::Rigidbody* rb = ballRig.get();
    if (!b || !rb || !_ballTrans || !b->affectByWind) return;
    const float h = heightShare(_ballTrans->position().y, _ballRadius);
    const eng::Vec3 f = windVel * FORCE_PER_WIND * h;
    if (f.sqrMagnitude() > 0) rb->addForce(f, eng::ForceMode::Force);
}
