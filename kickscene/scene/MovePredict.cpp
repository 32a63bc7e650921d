/*
 * Keeps four predicted points of the ball's flight up to date, recomputed from its position and
 * velocity on every update. The first landing, _dp1, has to be solved before _dp2 and _dp3,
 * because both start from its position and reach velocity. Queries return these stored points or,
 * for another head height, solve again.
 */
#include "kickscene/scene/MovePredict.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/Ball.h"

#include <cmath>

const BallDropPoint& MovePredict::getDropPoint(BallDropPointType type) const {
    switch (type) {
        case BallDropPointType::FIRST:
            return _dp1;
        case BallDropPointType::SECOND:
            return _dp2;
        case BallDropPointType::BOUNCE_HEAD:
            return _dp3;
        case BallDropPointType::FIRST_HIGH:
            break;
    }
    return _dp0;
}

BallDropPoint MovePredict::predictFor(BallDropPointType type, float tall) const {
    // Ground points don't depend on a head height, so the stored ones serve every caller.
    if (type == BallDropPointType::FIRST || type == BallDropPointType::SECOND) return getDropPoint(type);
    BallDropPoint out;
    eng::Rigidbody* rb = _myRig.get();
    Ball* b = _ball.get();
    // Without the ball's components nothing can be solved, and the answer falls back to the stored
    // point.
    if (!rb || !b) return getDropPoint(type);
    // The solver counts upward as positive, hence the sign change.
    float G = -b->realGravity();
    if (type == BallDropPointType::BOUNCE_HEAD)
        return getDropPoint(tall - 0.55f, _dp1.pos, _dp1.reachVel, G, out, false, drag, bounce);
    return getDropPoint(tall, transform().position(), rb->velocity(), G, out, true, drag, bounce);
}

void MovePredict::start() {
    if (GameSession::sceneAttempt().mode == GameMode::REPLAY || GameSession::sceneAttempt().isReplay) {
        // Switched off before the handles are fetched, so during a replay the points keep their
        // initial values.
        setEnabled(false);
        return;
    }
    _myRig = getComponent<eng::Rigidbody>();
    _ball = getComponent<Ball>();
    // Fills the points at once, so they can be asked for before the first update.
    predict();
}

void MovePredict::update() {
    predict();
}

void MovePredict::predict() {
    eng::Rigidbody* rb = _myRig.get();
    Ball* b = _ball.get();
    if (!rb || !b) return;
    float G = -b->realGravity();
    eng::Vec3 p = transform().position();
    eng::Vec3 v = rb->velocity();
    getDropPoint(playerTall, p, v, G, _dp0, true, drag, bounce);
    getDropPoint(0, p, v, G, _dp1, true, drag, bounce);
    if (eng::Object* m = dropTrans1.get())
        m->transform().setPosition({_dp1.pos.x, m->transform().position().y, _dp0.pos.z});
    getDropPoint(0, _dp1.pos, _dp1.reachVel, G, _dp2, true, drag, bounce);
    if (eng::Object* m = dropTrans2.get())
        m->transform().setPosition({_dp2.pos.x, m->transform().position().y, _dp2.pos.z});
    // The earlier root is the rising pass after the bounce. With the default height it is solved
    // for 2.45 - 0.55 = 1.9 m.
    getDropPoint(playerTall - 0.55f, _dp1.pos, _dp1.reachVel, G, _dp3, false, drag, bounce);
}
