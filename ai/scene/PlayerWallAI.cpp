/*
 * States that free-kick and corner opponents pass through, each ending by handing the body to
 * another state with setAI. A wall figure waits for the session's shooted flag, lets a random
 * delay pass, then ducks, jumps or stands, and later goes on to open play; a touch in the face can
 * divert him into the pain first. The post defender also waits for the kick. Flags such as
 * _aiChange, _reset and _switched keep a delayed call or a late update from switching a second
 * time. States that turn off the capsule or make the body kinematic undo this in reset, before the
 * switch.
 */
#include "ai/scene/PlayerWallAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/SimpleAni.h"

#include <cmath>

using eng::Vec3;

namespace {

// Reuses the first sphere collider found, so a figure that enters the wall state twice does not
// collect a second one. Without create the result may be null, which lets onDestroy look for the
// sphere without adding it.
eng::SphereCollider* wallSphere(eng::Object& o, bool create) {
    for (auto* c : o.getComponents<eng::SphereCollider>()) return c;
    if (!create) return nullptr;
    auto* s = o.addComponent<eng::SphereCollider>();
    s->setRadius(PlayerWallAI::WALL_SPHERE_RADIUS);
    s->setCenter({0, PlayerWallAI::WALL_SPHERE_HEIGHT, 0});
    return s;
}

void setColliders(eng::Object& o, bool on) {
    if (auto* c = o.getComponent<eng::CapsuleCollider>()) c->setEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- the wall figure

void PlayerWallAI::start() {
    if (eng::Object* b = ball()) ai::faceFlat(transform(), b->transform().position());
    eng::Weak<PlayerWallAI> self(this);
    // The subscription ids are kept for onDestroy. The callbacks hold only a weak pointer, so a
    // touch reported after this state is gone does nothing.
    if (BasePlayer* body = getComponent<BasePlayer>())
        for (const auto& t : body->triggers)
            if (BallTrigger* bt = t.get())
                _handlers.push_back({t, bt->onHitBallHandler.add([self](BallTrigger& tr, TouchPoint p) {
                                         if (PlayerWallAI* me = self.get()) me->onHitBallTrigger(tr, p);
                                     })});
    if (auto* s = wallSphere(object(), true)) s->setEnabled(true);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    // The upper bound is exclusive, so wall1 and wall2 each come up one time in three and stand2
    // and stand4 one time in six.
    const int pose = eng::Random::range(1, 4);  // 1..3
    std::string clip = pose == 1   ? "wall1"
                       : pose == 2 ? "wall2"
                                   : (eng::Random::range(1, 3) == 1 ? "stand2" : "stand4");
    if (SimpleAni* a = ani()) a->playAni(clip, false);
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    _delay = eng::Random::range(MIN_DELAY, MAX_DELAY);
}

void PlayerWallAI::update() {
    APlayer* body = getComponent<APlayer>();
    eng::Rigidbody* rb = ai::rigOf(object());
    const bool grounded = !body || body->ground;
    // The damping applies per update, not per second: on the ground a speed of 2 m/s falls to 1.6
    // and then 1.28, vertical part included. In the air only the spin is damped, so the jump keeps
    // its arc.
    if (rb && !rb->isKinematic()) {
        if (grounded) {
            rb->setAngularVelocity(rb->angularVelocity() * 0.1f);
            rb->setVelocity(rb->velocity() * 0.8f);
        } else {
            rb->setAngularVelocity(rb->angularVelocity() * 0.95f);
        }
    }
    GameSession* s = GameSession::instance.get();
    if (_ready || !s || !s->shooted) return;
    const float now = eng::Time::time();
    // Zero stands for a clock not yet started. It starts on the first update that sees the shot
    // under way, so time spent waiting for the kick does not count towards the delay.
    if (_delayStartTime == 0) _delayStartTime = now;
    if (now - _delayStartTime < _delay) return;
    // Both flags are set before the switch: _ready ends this update's work, and _aiChange blocks
    // goTarget and setPainAI should a delayed call still arrive.
    if (avoidBall) {
        _ready = true;
        _aiChange = true;
        setAI<AvoidBallAI>();
        return;
    }
    // The jump is decided once, whatever the outcome. With a rigid body half the figures jump and
    // half of those also spin, so about a quarter of all figures turn in the air.
    if (!_jumped) {
        _jumped = true;
        if (eng::Random::range(0.0f, 1.0f) < JUMP_CHANCE && rb) {
            rb->setKinematic(false);
            rb->setVelocity({0, eng::Random::range(MIN_JUMP, MAX_JUMP), 0});
            if (eng::Random::range(0.0f, 1.0f) < SPIN_CHANCE)
                rb->setAngularVelocity({0, eng::Random::range(-MAX_SPIN, MAX_SPIN), 0});
            transform().setPosition(transform().position() + Vec3(0, 0.1f, 0));
            if (body) {
                // Clearing ground by hand matters: if it stayed true, the next update would take
                // the grounded branch and cut the upward speed by a fifth. It also holds back the
                // hand-over below until the figure has landed.
                body->ground = false;
                body->disableAni = false;
            }
        }
    }
    if (_startTime == 0) _startTime = now;
    // A figure that stays down hands over at the earliest about 0.05 + 0.3 + 0.1 = 0.45 s after
    // the kick and at the latest about 0.15 + 0.3 + 0.5 = 0.95 s. A jumper waits for his landing
    // as well.
    if (now - _startTime >= SETTLE_SECONDS && (!body || body->ground)) {
        _ready = true;
        eng::Weak<PlayerWallAI> self(this);
        eng::Tweens::delayedCall(this, eng::Random::range(MIN_HANDOVER, MAX_HANDOVER), [self] {
            if (PlayerWallAI* me = self.get()) me->goTarget();
        });
    }
}

void PlayerWallAI::goTarget() {
    // The pain may have taken over during the random wait, in which case the body already belongs
    // to another state.
    if (_aiChange) return;
    if (APlayer* body = getComponent<APlayer>()) body->canRotate = true;
    GameSession* s = GameSession::instance.get();
    _aiChange = true;
    // With fewer than two team-mates in the session he goes on to the wall-jumped state;
    // otherwise, or without a session, straight to normal play.
    if (s && s->teamMates.size() < 2)
        setAI<EnemeyPlayerWallJumpedAI>();
    else
        setAI<EnemeyPlayerAI>();
}

bool PlayerWallAI::isFaceHit() const {
    eng::Object* b = ball();
    if (!b) return false;
    const Vec3 bp = b->transform().position(), me = transform().position();
    // For feet at height 0 the ball's centre must lie above 0.8 m and below 1.4 m.
    if (std::fabs(bp.y - (me.y + FACE_HEIGHT)) >= FACE_BAND) return false;
    // The ball came at him from the front: the side of him it is on against the way he faces.
    const Vec3 offset = ai::flat(bp - me), facing = ai::flat(transform().forward());
    // A ball straight above him, or a facing with no horizontal part, gives no direction to
    // compare and could not be normalized.
    if (offset.sqrMagnitude() < 1e-8f || facing.sqrMagnitude() < 1e-8f) return false;
    // A cosine above 0.5 means the ball is less than 60 degrees to either side of his facing.
    return Vec3::dot(offset.normalized(), facing.normalized()) > FACING_COS;
}

void PlayerWallAI::onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint) {
    (void)trigger;
    (void)touchPoint;
    GameSession* s = GameSession::instance.get();
    // Only the first touch of each figure counts. _hitBall is set below even when it missed the
    // face, so a later touch cannot bring on the pain.
    if (!s || _hitBall || s->isWin() || s->isLose() || !s->shooted) return;
    s->hitPlayer = true;
    s->lastHitBallPlayer = &object();
    if (!s->havePain && isFaceHit()) {
        eng::Weak<PlayerWallAI> self(this);
        // The short wait lets setPainAI read the ball's velocity after the contact rather than
        // during it.
        eng::Tweens::delayedCall(this, 0.05f, [self] {
            if (PlayerWallAI* me = self.get()) me->setPainAI();
        });
    }
    _hitBall = true;
}

void PlayerWallAI::setPainAI() {
    GameSession* s = GameSession::instance.get();
    eng::Object* b = ball();
    eng::Rigidbody* brb = b ? ai::rigOf(*b) : nullptr;
    APlayer* body = getComponent<APlayer>();
    // The ball must by now be moving towards negative z, that is, have come back off him. havePain
    // is tested again because another figure may have claimed it during the wait; the session flag
    // allows one pain at a time.
    if (!s || !brb || brb->velocity().z >= 0 || s->havePain || _aiChange || (body && !body->ground)) return;
    if (body) body->disableAni = true;
    _aiChange = true;
    s->havePain = true;
    setAI<PainAI>();
}

// Undoes what start set up on the shared body: the trigger subscriptions, the wall sphere, the
// rotation constraints and the hold on the body's own animation.
void PlayerWallAI::onDestroy() {
    for (auto& [t, id] : _handlers)
        if (BallTrigger* bt = t.get()) bt->onHitBallHandler.remove(id);
    _handlers.clear();
    if (object().activeInHierarchy())
        if (auto* s = wallSphere(object(), false)) s->setEnabled(false);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setFreezeRotation(true);
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
}

// ---------------------------------------------------------------- pain

void PainAI::start() {
    eng::Weak<PainAI> self(this);
    eng::Tweens::delayedCall(this, SECONDS, [self] {
        if (PainAI* me = self.get()) me->reset();
    });
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("pain", false);
    setColliders(object(), false);
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        // The speed is cleared while the body is still dynamic; from then on it stays put, without
        // its capsule, until reset.
        rb->setVelocity({});
        rb->setKinematic(true);
    }
}

// Collider and physics come back before the switch, so that the open-play state starts with a body
// it can steer.
void PainAI::reset() {
    setColliders(object(), true);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    setAI<EnemeyPlayerAI>();
}

// ---------------------------------------------------------------- ducking

void AvoidBallAI::start() {
    _startTime = eng::Time::time();
}

void AvoidBallAI::update() {
    if (_reset) return;
    // The duck itself begins on the first update, with a fresh random duration replacing the
    // default of 1, while the clock has been running since start.
    if (++_frames == 1) {
        duration = eng::Random::range(0.5f, 0.8f);
        if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
        if (SimpleAni* a = ani()) a->playAni("avoidBall", false);
        setColliders(object(), false);
        if (eng::Rigidbody* rb = ai::rigOf(object())) {
            rb->setVelocity({});
            rb->setAngularVelocity({});
            rb->setKinematic(true);
        }
        return;
    }
    GameSession* s = GameSession::instance.get();
    // Time alone does not end the duck: without a session, or with shooted off, he stays down.
    if (eng::Time::time() - _startTime >= duration && s && s->shooted) reset();
}

void AvoidBallAI::reset() {
    _reset = true;
    setColliders(object(), true);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    setAI<EnemeyPlayerAI>();
}

// ---------------------------------------------------------------- the sudden turn

void SuddenRotateAI::start() {
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    eng::Weak<SuddenRotateAI> self(this);
    // The end of the clip drives the hand-over; until then update keeps him facing the ball and
    // takes 2% off his speed each frame.
    ai::playOnce(*this, ani(), "suddenRotate", [self] {
        if (SuddenRotateAI* me = self.get()) me->reset();
    });
}

void SuddenRotateAI::update() {
    if (eng::Object* b = ball()) ai::faceFlat(transform(), b->transform().position());
    if (eng::Rigidbody* rb = ai::rigOf(object()))
        if (!rb->isKinematic()) rb->setVelocity(rb->velocity() * 0.98f);
}

void SuddenRotateAI::reset() {
    // A repeated call would queue a second switch.
    if (_resetting) return;
    _resetting = true;
    eng::Weak<SuddenRotateAI> self(this);
    delayTo(
        [self] {
            SuddenRotateAI* me = self.get();
            if (!me) return;
            if (APlayer* body = me->getComponent<APlayer>()) body->disableAni = false;
            // The multiplier is set on the new state right after setAI returns it; zero removes
            // the reaction time it scales.
            me->setAI<EnemeyPlayerAI>()->reactTimeMultiper = 0;
        },
        0.1f);
}

// ---------------------------------------------------------------- the defender at a post

void PlayerStandNearPostAI::start() {
    _myTrams = &object();
    _ballTrans = ball();
}

// No session counts as paused, so the defender then neither turns nor counts time.
bool PlayerStandNearPostAI::checkIsGamePaused() const {
    GameSession* s = GameSession::instance.get();
    return !s || !s->shooted;
}

// Not a plain test: when the attempt is decided it also switches the state, to sad on a win and to
// happy on a loss or a held ball. A true result means this state must do nothing more.
bool PlayerStandNearPostAI::checkIsGameEnd() {
    GameSession* s = GameSession::instance.get();
    if (!s) return false;
    if (s->isWin()) {
        _switched = true;
        setAI<EnemeyPlayerSadAI>();
        return true;
    }
    if (s->isLose() || s->holded) {
        _switched = true;
        setAI<EnemeyPlayerHappyAI>();
        return true;
    }
    return false;
}

// The clock runs only after the kick, since update returns earlier before it. With the defaults he
// joins in after 1.5 s, or at once when the ball is nearer than 6 m.
bool PlayerStandNearPostAI::checkNeedResetAI() {
    eng::Object* b = _ballTrans.get();
    if (passedTime >= reactTime ||
        (b && eng::Vec3::distance(b->transform().position(), transform().position()) < REACT_DIS)) {
        _switched = true;
        setAI<EnemeyPlayerAI>()->reactTimeMultiper = 0.65f;
        return true;
    }
    passedTime += eng::Time::deltaTime();
    return false;
}

void PlayerStandNearPostAI::update() {
    // The order counts: the pause test comes first so that no result is acted on before the kick,
    // and a switch made by checkIsGameEnd ends the update.
    if (_switched || checkIsGamePaused() || checkIsGameEnd()) return;
    if (PlayerMove* m = getComponent<PlayerMove>())
        if (eng::Object* b = _ballTrans.get()) m->looAtTarget(b->transform().position(), TURN);
    // Comes last because it may hand the body over.
    checkNeedResetAI();
}
