/*
 * Takes a receiver from his frozen wait to contact with the ball along two paths that share a few
 * flags. The per-frame path runs through gates in a fixed order (finished attempt, freeze,
 * reaction delay, jump, chase, turn towards the ball), and the first that applies ends the frame.
 * The contact path comes in through the ball triggers' handlers, registered in start and removed
 * in onDestroy. _switched stops both paths once another state has been set, and _hitTrigger lets
 * only one touch count.
 */
#include "ai/scene/GetPassBallAI.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/ShootAI.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>

using eng::Vec3;

void GetPassBallAI::start() {
    _startPos = transform().position();
    moveComp = getComponent<PlayerMove>();
    if (PlayerMove* m = moveComp.get()) m->rotateSpd = ROTATE_SPD;
    if (eng::Object* b = ball()) {
        _ballRig = b->getComponent<eng::Rigidbody>();
        ballCom = b->getComponent<Ball>();
    }
    BasePlayer* body = getComponent<BasePlayer>();
    player = body;
    // The handlers hold a weak pointer, so a trigger firing after this state is gone does nothing.
    // The returned ids are kept so that onDestroy can remove exactly these handlers.
    eng::Weak<GetPassBallAI> self(this);
    if (body) {
        for (const auto& t : body->triggers)
            if (BallTrigger* bt = t.get())
                _handlers.push_back({t, bt->onHitBallHandler.add([self](BallTrigger& tr, TouchPoint p) {
                                         if (GetPassBallAI* me = self.get()) me->onHitBallTrigger(tr, p);
                                     })});
        maxSpd = body->maxSpd * (ShoesBuff::moveFaster(World::loadedItems(), CookieForLeague::currentLeagueData().get())
                                     ? SHOES_SPEED_FACTOR
                                     : 1.0f);
    }
    if (auto* col = getComponent<eng::CapsuleCollider>()) _playerTall = col->bounds().size().y;
    if (body) {
        body->disableAni = false;
        body->toogleBallTriggers(true);
    }
    if (SimpleAni* a = ani()) a->paused = false;
    _startTime = eng::Time::time();
    _rig = ai::rigOf(object());
    range = 6;
    // Uses maxSpd and ballCom, so it has to come after both are filled in above.
    _chaseBallControler.init(body, ballCom.get(), maxSpd, RoleEnum::FORWARD);
    isTargetPlayer = getComponent<TargetPlayerFlag>() != nullptr;
}

void GetPassBallAI::onDestroy() {
    for (auto& [t, id] : _handlers)
        if (BallTrigger* bt = t.get()) bt->onHitBallHandler.remove(id);
    _handlers.clear();
}

// The delay counts from start, not from the shot, so time spent frozen uses it up too. update ends
// the frame while this is true.
bool GetPassBallAI::checkIsReact() {
    return eng::Time::time() - _startTime < reactTime;
}

void GetPassBallAI::moveToBallDropPos() {
    _chaseBallControler.Update(false);
}

// Plain ballistic height y + vy·t − g·t²/2. With y 2, vy 3, g 9.81 and t 0.5 that is 2 + 1.5 −
// 1.23 = 2.27 m. Without a ball or its rigid body the result is 0.
float GetPassBallAI::getBallEstimateYPoint(float t) const {
    eng::Object* b = ball();
    eng::Rigidbody* brb = _ballRig.get();
    if (!b || !brb) return 0;
    const Ball* bc = ballCom.get();
    const float g = bc ? bc->realGravity() : 9.81f;
    return std::max(0.0f, b->transform().position().y + brb->velocity().y * t - 0.5f * g * t * t);
}

// Solves dis = v·t − JUMP_DROP·t² for v, then clamps it. With maxSpd 5, dis 1 and t 0.5, (1 +
// 1.375) / 0.5 = 4.75 is cut to 4. The cap is never below JUMP_MIN_SPD, as std::clamp needs
// ordered bounds, and t ≤ 0 leaves before the division.
float GetPassBallAI::getJumpSpd(float t, float dis) const {
    const float top = std::max(JUMP_MIN_SPD, JUMP_MAX_SPD_SHARE * maxSpd);
    if (t <= 0) return JUMP_MIN_SPD;
    return std::clamp((dis + JUMP_DROP * t * t) / t, JUMP_MIN_SPD, top);
}

// Both distances are horizontal and both must be exceeded: with range 6, more than 6 m from his
// start and more than 3 m from the ball.
bool GetPassBallAI::checkIsOutOfRange() {
    eng::Object* b = ball();
    const Vec3 me = transform().position();
    if (!b || ai::flat(me - _startPos).magnitude() <= range ||
        ai::flat(me - b->transform().position()).magnitude() <= range * 0.5f)
        return false;
    _switched = true;
    setAI<PlayerRestAI>();
    const int layer = eng::Physics::nameToLayer("onlyCollideGround");
    if (layer >= 0) object().layer = layer;
    return true;
}

// Predicts when the ball reaches him and how high it will be then, and takes off only if it will
// pass within the band above his head. The flagged target never jumps, and neither does a body
// already in the air.
bool GetPassBallAI::checkNeedJump() {
    BasePlayer* body = player.get();
    eng::Object* b = ball();
    eng::Rigidbody* brb = _ballRig.get();
    eng::Rigidbody* rb = _rig.get();
    if (isTargetPlayer || !body || !body->ground || !b || !brb || !rb) return false;
    const Vec3 me = transform().position(), bp = b->transform().position(), vB = brb->velocity();
    const float h = bp.y - me.y - _playerTall;
    if (h <= JUMP_MIN_OVER && vB.y <= 0) return false;
    const Vec3 D = ai::flat(me - bp);
    const float dist = D.magnitude();
    if (dist > JUMP_REACH) return false;
    // A ball straight over him, or one not coming his way, never gives a time of arrival.
    if (dist < 1e-4f) return false;
    // D points from the ball to him, so this is the part of the ball's speed that brings it
    // closer; zero or less means it is not approaching.
    const float closing = Vec3::dot(vB, D / dist);
    if (closing <= 1e-4f) return false;
    const float t = dist / closing;
    const float e = getBallEstimateYPoint(t);
    const float over = e - me.y - _playerTall;
    const Vec3 vH = ai::flat(vB);
    const float angle = vH.sqrMagnitude() > 1e-8f ? Vec3::angle(D, vH) : 180.0f;
    // Example with his feet at height 0, _playerTall 1.8 and g 9.81: a ball 3 m away at height
    // 2.5, coming straight at 6 m/s and rising at 2 m/s, gives t 0.5, h 0.7, e 2.27 and over 0.47,
    // so he jumps.
    if (!(over < JUMP_MAX_OVER && t > JUMP_MIN_T && h > 0 && h < JUMP_MAX_H && t < JUMP_MAX_T && over > JUMP_MIN_OVER &&
          angle < JUMP_MAX_ANGLE))
        return false;
    // He aims to be at that height after 80% of the ball's time, a little before it arrives. In
    // the example above t2 is 0.4 and vy is (0.47 + 0.88) / 0.4, about 3.4 m/s.
    const float t2 = 0.8f * t;
    const float vy = std::clamp((e - _playerTall + JUMP_DROP * t2 * t2) / t2, JUMP_MIN_SPD,
                                std::max(JUMP_MIN_SPD, JUMP_MAX_SPD_SHARE * maxSpd));
    rb->setKinematic(false);
    const Vec3 v = rb->velocity();
    rb->setVelocity({v.x * JUMP_KEEP_H, vy, v.z * JUMP_KEEP_H});
    return true;
}

// The frame in which the shot starts restores the saved velocity and returns false, so the body
// can act in that same frame. Without a session it returns true and the body stays idle.
bool GetPassBallAI::checkPause() {
    GameSession* s = GameSession::instance.get();
    eng::Rigidbody* rb = _rig.get();
    if (!s) return true;
    if (!_paused) {
        if (s->shooted) return false;
        _paused = true;
        if (rb) {
            _lastVel = rb->velocity();
            rb->setKinematic(true);
        }
        return true;
    }
    if (!s->shooted) return true;
    _paused = false;
    if (rb) {
        rb->setKinematic(false);
        rb->setVelocity(_lastVel);
    }
    return false;
}

void GetPassBallAI::update() {
    GameSession* s = GameSession::instance.get();
    if (!s || _switched) return;
    LevelData* d = ai::level();
    // _stopBallTime is 0 for a body that never controlled the ball as target, so in practice only
    // the target's own control delays the rest.
    if ((s->isWin() || s->isLose()) && d && d->isPass() && eng::Time::time() - _stopBallTime >= REST_AFTER_CONTROL) {
        _switched = true;
        setAI<PlayerRestAI>();
        return;
    }
    if (checkPause()) return;
    if (checkIsReact()) return;
    if (checkNeedJump()) return;
    BasePlayer* body = player.get();
    // A missing body counts as standing on the ground. In the air he neither chases nor turns.
    const bool grounded = !body || body->ground;
    eng::Object* b = ball();
    if (grounded && b && ai::flat(b->transform().position() - transform().position()).magnitude() < range) {
        moveToBallDropPos();
        return;
    }
    if (checkNeedRunPosition()) return;
    if (!grounded) return;
    eng::Rigidbody* rb = _rig.get();
    if (b && (!rb || rb->velocity().sqrMagnitude() < LOOK_SQR_SPEED))
        if (PlayerMove* m = moveComp.get()) m->looAtTarget(b->transform().position(), LOOK_TURN);
}

void GetPassBallAI::showHitBallEffect() {
    SoundManager::playSound(&SoundManager::academyGoalSound);
    if (GameSession* s = GameSession::instance.get()) s->getBallEffect = true;
    // The callback captures nothing and looks the ball up again when it runs, so it does not
    // depend on this state still existing, and the flash appears where the ball is by then.
    DelayCall::call(
        [](const std::any&) {
            eng::Object* b = KickSceneObjects::ball();
            if (!b || !eng::Templates::has("prefabs/GetBallEffect")) return;
            if (eng::Object* fx = eng::Templates::instantiate("prefabs/GetBallEffect")) {
                fx->transform().setPosition(b->transform().position());
                eng::Object::destroy(fx, EFFECT_SECONDS);
            }
        },
        0.001f);
}

void GetPassBallAI::onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint) {
    (void)trigger;
    GameSession* s = GameSession::instance.get();
    if (!s || _switched) return;
    if (eng::Time::time() - _startTime < IGNORE_TOUCH_TIME || s->isWin() || !s->shooted || s->holded) return;
    // isLose is tested after this call, not with the guards above, so it reflects the state the
    // call leaves behind.
    if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->checkIsOutOfCam();
    if (s->isLose() || _hitTrigger) return;
    _hitTrigger = true;
    s->isPlayerNotShooted = false;
    eng::Object* b = ball();
    eng::Rigidbody* brb = _ballRig.get();
    BasePlayer* body = player.get();
    Vec3 fwd = ai::flat(transform().forward());
    const eng::Quat facing =
        fwd.sqrMagnitude() > 1e-8f ? eng::Quat::lookRotation(fwd.normalized()) : transform().rotation();
    // The target keeps this state after winning: _switched stays false, so update can send him to
    // rest once REST_AFTER_CONTROL has passed since _stopBallTime.
    if (isTargetPlayer) {
        if (!s->isLose()) s->setIsWin(true);
        s->lastHitBallPlayer = &object();
        s->usingHead = touchPoint == TouchPoint::TOP;
        s->isPlayerNotShooted = false;
        showHitBallEffect();
        if (body) body->stopBall(touchPoint, facing);
        _stopBallTime = eng::Time::time();
        if (eng::Rigidbody* rb = _rig.get())
            if (!rb->isKinematic()) rb->setVelocity(rb->velocity() * CONTROL_KEEP_SPEED);
        if (b) ai::faceFlat(transform(), b->transform().position());
        if (b && brb) {
            const Vec3 bp = b->transform().position();
            Vec3 dir = ai::flatDir(transform().position(), bp);
            // A ball right at his feet goes on along his facing.
            if (dir.sqrMagnitude() < 1e-8f) dir = fwd.sqrMagnitude() > 1e-8f ? fwd.normalized() : Vec3::forward();
            // A low ball is pushed harder: at height 0.2 the speed is 2.8 × 0.5 = 1.4 m/s, and
            // from height 1 upwards it stays at NUDGE_MIN.
            const float spd = std::clamp((NUDGE_TOP - bp.y) * NUDGE_SLOPE, NUDGE_MIN, NUDGE_MAX);
            const Vec3 v = dir * spd;
            brb->setVelocity({v.x, brb->velocity().y * NUDGE_KEEP_VY, v.z});
        }
        if (Ball* bc = ballCom.get()) bc->affectByWind = false;
        return;
    }
    s->usingHead = touchPoint == TouchPoint::TOP;
    showHitBallEffect();
    if (body) body->stopBall(touchPoint, facing);
    // Combines the direction of the user's shot with the ball's speed at this touch; the ball's
    // present direction is not used.
    s->lastBallVel = s->shootDir * (brb ? brb->velocity().magnitude() : 0.0f);
    s->lastHitBallPlayer = &object();
    s->setHoldingBallTeamMate(&object());
    _switched = true;
    setAI<ShootAI>()->touchPoint = touchPoint;
    s->reset();
    // Written again after reset(), so the value holds for the next kick whatever reset() does to
    // it.
    s->usingHead = touchPoint == TouchPoint::TOP;
}
