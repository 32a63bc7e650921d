/*
 * Stands the taker on a line through the ball, re-places him as the aim changes, then runs him to
 * the ball and leaves the kick itself to ShootAI::shoot. The shared state is shootDir, which
 * points from the ball to the taker: updatePos turns it into a spot and adjustMoveRotation faces
 * him along its reverse. Once _shooting is set, update stops re-placing him, so a curled-shot
 * position or a run-in is not pulled back to the aim line.
 */
#include "ai/scene/FreeKickAI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>

using eng::Vec3;

void FreeKickAI::start() {
    ShootAI::start();
    if (SimpleAni* a = ani()) a->playAni("freekick_stand", false);
    GameSession* s = GameSession::instance.get();
    if (s) {
        s->lastHitBallPlayer = &object();
        s->setHoldingBallTeamMate(&object());
    }
    // The first line runs from the goal through the ball, so before any drag he stands on the side
    // of the ball away from the goal. Without a ball or goal the default shootDir stays.
    if (eng::Object* b = ball())
        if (eng::Object* d = door()) shootDir = ai::flat(b->transform().position() - d->transform().position());
    updatePos(0);
    if (s) s->lastAction = 1;
}

void FreeKickAI::updatePos(float rotY) {
    eng::Object* b = ball();
    if (!b) return;
    const Vec3 dir = shootDir.sqrMagnitude() > 1e-8f ? shootDir.normalized() : Vec3::back();
    Vec3 p = b->transform().position() + (ai::yaw(rotY) * dir) * GameConfig::freekickDis;
    LevelData* d = ai::level();
    InitScene* init = InitScene::instance.get();
    ACam* cam = init ? init->enableCam.get() : nullptr;
    if (d && cam) {
        // With the corner camera only z is limited and x stays free. With the others the side
        // edges are asked for at his own z, so the allowed width follows his depth.
        if (d->isCornorCam()) {
            if (eng::Object* goal = door()) p.z = std::min(p.z, goal->transform().position().z + CORNER_BEYOND_GOAL);
        } else {
            const float hi = cam->getMaxX(p.z) - EDGE_MARGIN, lo = cam->getMinX(p.z) + EDGE_MARGIN;
            if (p.x > hi) p.x = hi;
            if (p.x < lo) p.x = lo;
        }
    }
    transform().setPosition({p.x, 0, p.z});
}

void FreeKickAI::adjustMoveRotation() {
    Vec3 t = -ai::flat(shootDir);
    if (t.sqrMagnitude() < 1e-8f) return;
    const eng::Quat want = eng::Quat::lookRotation(t.normalized());
    // The weight is capped at 1 so that a long frame cannot overshoot: a 0.1 s frame covers half
    // of the remaining turn, and one of 0.2 s or more all of it.
    transform().setRotation(
        eng::Quat::slerp(transform().rotation(), want, std::min(1.0f, TURN_RATE * eng::Time::deltaTime())));
}

void FreeKickAI::update() {
    ShootAI::update();
    if (!alive()) return;
    adjustMoveRotation();
    GameSession* s = GameSession::instance.get();
    if (_shooting || !s || s->shooted) return;
    if (s->powerPercent != 0) {
        // The session's direction is the aim, so it is negated to give the taker's side of the
        // ball.
        shootDir = -s->shootDir;
        updatePos(0);
    }
}

void FreeKickAI::setPosForCurveShot() {
    _shooting = true;
    GameSession* s = GameSession::instance.get();
    updatePos(s && s->touchPoint.x < 0 ? -CURVE_TURN : CURVE_TURN);
}

void FreeKickAI::shoot() {
    // runIn moves him through the rigidbody's velocity, so the body must stop being kinematic
    // first.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    if (GameSession* s = GameSession::instance.get()) s->lastHitBallPlayer = &object();
    _shooting = true;
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("run", true);
    startRoutine(runIn());
}

eng::Routine FreeKickAI::runIn() {
    APlayer* body = getComponent<APlayer>();
    const float speed = (body ? body->maxSpd : 5) * RUN_SHARE;
    for (;;) {
        // Ball and body are looked up again after each suspended frame, and the run ends without a
        // kick if either is gone.
        eng::Object* b = ball();
        eng::Rigidbody* rb = ai::rigOf(object());
        if (!b || !rb) co_return;
        const Vec3 bp = b->transform().position();
        if (ai::flat(bp - transform().position()).magnitude() <= KICK_REACH) break;
        ai::faceFlat(transform(), bp);
        const Vec3 v = ai::flatDir(transform().position(), bp) * speed;
        // Only the horizontal part is steered; the vertical speed is kept so that falling goes on
        // as before.
        rb->setVelocity({v.x, rb->velocity().y, v.z});
        co_await eng::NextFrame{};
    }
    startForward = transform().forward();
    ShootAI::shoot();
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity(rb->velocity() * AFTER_KICK_KEEP);
}
