/*
 * Picks an opponent's wait before the kick and runs it until the main state takes over. The first
 * state switches in its own start, by the distance to the ball, the side of the ball he stands on,
 * the goal line and the level's kick type. The run-in moves the body by hand with physics off,
 * then passes to the plain wait. On resetAI a wait hands over to EnemeyPlayerAI, and
 * delayMultipiler is the one value that travels with it, so it must be set before resetAI reads
 * it.
 */
#include "ai/scene/EnemeyPlayerWaitStates.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/Randomor.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/SimpleAni.h"

#include <cmath>

using eng::Vec3;

namespace {

// A body without an APlayer counts as grounded, so it may still be turned.
bool grounded(const eng::Component& c) {
    const APlayer* p = c.getComponent<APlayer>();
    return !p || p->ground;
}

/** The rotation facing the horizontal vector to target, or false when that vector is zero. */
bool headingTo(const eng::Transform& t, const Vec3& target, eng::Quat& out) {
    const Vec3 d = ai::flat(target - t.position());
    // The limit is on the squared length, so offsets shorter than 0.00001 m are refused; they have
    // no heading to normalize.
    if (d.sqrMagnitude() < 1e-10f) return false;
    out = eng::Quat::lookRotation(d.normalized());
    return true;
}

void setCollider(eng::Object& o, bool on) {
    if (auto* c = o.getComponent<eng::CapsuleCollider>()) c->setEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- the first state

void EnemeyPlayerInitAI::start() {
    if (BasePlayer* body = getComponent<BasePlayer>()) body->stand();
    eng::Object* b = ball();
    const LevelData* d = ai::level();
    const Vec3 me = transform().position();
    // Without a ball his own position stands in, so the distance is 0 and he counts as near.
    const Vec3 bp = b ? b->transform().position() : me;
    const float dis = Vec3::distance(me, bp);
    const bool openPlay = d && (d->kickType == KickType::NORMAL || d->kickType == KickType::SLIDELINE);
    // In open play 12 m from the ball is near if his z is smaller than the ball's. With a larger z
    // he is not near, and at more than 10 m he does not watch either, so he gets the plain wait.
    const bool near = dis <= NEAR_DIS || (dis < OPEN_PLAY_NEAR_DIS && openPlay && me.z < bp.z);
    if (near && GameConfig::doorPos.z - me.z > RUN_IN_GOAL_DIS) {
        // A resting ball leaves nothing to time a run against, so he stays put; missing level data
        // is treated the same way.
        if (!d || d->isBallStatic())
            setAI<EnemeyPlayerWaitAI>();
        else
            setAI<EnemeyPlayerRunToPosAI>();
    } else if (dis <= WATCH_DIS && me.z > bp.z && (!d || d->playerWallNum == 0)) {
        setAI<EnmeyPlayerWatchBallAI>();
    } else {
        setAI<EnemeyPlayerWaitAI>();
    }
    // This turn runs after setAI has been called, so it relies on the replaced state still being
    // usable until start returns.
    if (b) towardPos(bp, true);
}

void EnemeyPlayerInitAI::towardPos(const Vec3& target, bool rightNow) {
    if (!grounded(*this)) return;
    eng::Quat q;
    if (!headingTo(transform(), target, q)) return;
    q = ai::yaw(eng::Random::range(-FACE_SPREAD, FACE_SPREAD)) * q;
    // The gradual turn covers 30 * deltaTime of what remains, which is half per frame at 60 frames
    // per second and all of it at 30 or fewer.
    if (rightNow)
        transform().setRotation(q);
    else
        transform().setLocalRotation(eng::Quat::slerp(transform().localRotation(), q, 30 * eng::Time::deltaTime()));
}

// ---------------------------------------------------------------- the plain wait

void EnemeyPlayerWaitAI::resetAI() {
    canUpdate = false;
    EnemeyPlayerAI* next = setAI<EnemeyPlayerAI>();
    // Multiplying keeps the factor the new main state starts with: 1 leaves it alone, 0.35
    // shortens the delay and 5 lengthens it.
    next->reactTimeMultiper *= delayMultipiler;
}

// ---------------------------------------------------------------- watching the play

Vec3 EnmeyPlayerWatchBallAI::targetPos() const {
    // Falls back step by step: the first team mate once the shot is made, then the ball, then his
    // own position. The last gives a zero vector, which headingTo refuses, so his facing stays as
    // it is.
    GameSession* s = GameSession::instance.get();
    if (s && s->shooted && !s->teamMates.empty())
        if (eng::Object* k = s->teamMates.front().get()) return k->transform().position();
    eng::Object* b = ball();
    return b ? b->transform().position() : transform().position();
}

void EnmeyPlayerWatchBallAI::start() {
    FriendPlayerWaitAI::start();
    delayMultipiler = WATCH_DELAY;
    eng::Object* b = ball();
    // He shows the alert pose at the start only if his z is greater than the ball's.
    if (b && transform().position().z > b->transform().position().z)
        if (BasePlayer* body = getComponent<BasePlayer>()) body->alert();
    towardPos(targetPos(), true);
    startRoutine(watch());
}

eng::Routine EnmeyPlayerWatchBallAI::watch() {
    for (;;) {
        // Waits a frame first because start has already turned him.
        co_await eng::NextFrame{};
        towardPos(targetPos(), true);
    }
}

void EnmeyPlayerWatchBallAI::towardPos(const Vec3& target, bool rightNow) {
    // At 0.1 m or higher he keeps his facing, so he does not swivel in the air.
    if (transform().position().y >= 0.1f) return;
    eng::Quat q;
    if (!headingTo(transform(), target, q)) return;
    transform().setRotation(rightNow ? q : eng::Quat::rotateTowards(transform().rotation(), q, TURN));
}

void EnmeyPlayerWatchBallAI::resetAI() {
    // The hand-over is delayed, so a second call in the meantime must not start another timer.
    if (_resetting) return;
    _resetting = true;
    canUpdate = false;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    BasePlayer* body = getComponent<BasePlayer>();
    if (body) {
        // Stays set during the delay and is cleared in realReset.
        body->disableAni = true;
        body->alert();
    }
    // The delay comes from a generator built on the current chance seed, not from eng::Random. The
    // weak pointer lets the callback do nothing if this state is gone by then.
    Randomor r(ChanceSeed::current());
    eng::Weak<EnmeyPlayerWatchBallAI> self(this);
    eng::Tweens::delayedCall(this, r.Range(MIN_RESET, MAX_RESET), [self] {
        if (EnmeyPlayerWatchBallAI* me = self.get()) me->realReset();
    });
}

void EnmeyPlayerWatchBallAI::realReset() {
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    // The base version is named explicitly; a plain resetAI() would come back to the override
    // above and stop at _resetting.
    EnemeyPlayerWaitAI::resetAI();
}

// ---------------------------------------------------------------- the second wait

void EnemeyPlayerWaitAI_2::start() {
    FriendPlayerWaitAI::start();
    // The handle is kept so that resetAI can stop the endless loop.
    _alerts = startRoutine(alertCalls());
}

eng::Routine EnemeyPlayerWaitAI_2::alertCalls() {
    co_await eng::WaitSeconds{FIRST_CALL};
    for (;;) {
        makeNearestPlayAlert();
        co_await eng::WaitSeconds{REPEAT};
    }
}

void EnemeyPlayerWaitAI_2::makeNearestPlayAlert() {
    GameSession* s = GameSession::instance.get();
    eng::Object* b = ball();
    if (!s || !b) return;
    const Vec3 bp = b->transform().position();
    eng::Object* nearest = nullptr;
    float best = 0;
    for (const auto& e : s->enemeys) {
        eng::Object* o = e.get();
        if (!o) continue;
        const float d = Vec3::distance(o->transform().position(), bp);
        // The strict comparison keeps the first listed body on a tie, so two equally near
        // opponents do not both react.
        if (!nearest || d < best) {
            nearest = o;
            best = d;
        }
    }
    // The search gives the same answer in whichever body runs it, and the others drop out here. An
    // empty list leaves nearest null, which also ends here.
    if (nearest != &object() || !grounded(*this) || best >= ALERT_DIS || !s->isFirstBallReady) return;
    if (BasePlayer* body = getComponent<BasePlayer>()) body->alert();
    towardPos(bp, true);
}

void EnemeyPlayerWaitAI_2::towardPos(const Vec3& target, bool rightNow) {
    eng::Quat q;
    if (!headingTo(transform(), target, q)) return;
    if (rightNow)
        transform().setRotation(q);
    else
        transform().setLocalRotation(eng::Quat::slerp(transform().localRotation(), q, 30 * eng::Time::deltaTime()));
}

void EnemeyPlayerWaitAI_2::resetAI() {
    canUpdate = false;
    stopRoutine(_alerts);
    setAI<EnemeyPlayerAI>();
}

// ---------------------------------------------------------------- the run-in

void EnemeyPlayerRunToPosAI::start() {
    _startTime = eng::Time::time();
    const LevelData* d = ai::level();
    // Must be set before initPos, which divides by it; the minimum keeps the divisor above zero. A
    // ballComeTime of 0.5 gives 0.9 s, and 2 gives 2 s.
    time = std::max(d ? d->ballComeTime : 0.0f, MIN_TIME);
    initPos();
    if (BasePlayer* body = getComponent<BasePlayer>()) {
        body->run();
        body->disableAni = true;
    }
}

void EnemeyPlayerRunToPosAI::initPos() {
    GameSession* s = GameSession::instance.get();
    const Vec3 from = s ? s->realBallPos : (ball() ? ball()->transform().position() : Vec3());
    _dir = ai::flatDir(transform().position(), from);
    // When he stands on the ball's spot there is no direction between them, so his own facing is
    // used.
    if (_dir.sqrMagnitude() < 1e-8f) _dir = ai::flat(transform().forward()).normalized();
    _dir = ai::yaw(eng::Random::range(-DIR_SPREAD, DIR_SPREAD)) * _dir;
    // While he runs, update writes his position directly, so physics and contacts are switched off
    // until onDone.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(true);
    setCollider(object(), false);
    // His present place is the goal of the run and must be saved before he is moved back from it.
    targetPos = transform().position();
    const float back = eng::Random::range(MIN_BACK, MAX_BACK);
    transform().setPosition(targetPos - _dir * back);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setPosition(transform().position());
    // The speed is fitted to the time: 3.6 m in 0.9 s is 4 m/s, and in 1.8 s it is 2 m/s.
    vel = back / time;
    ai::faceDir(transform(), _dir);
}

void EnemeyPlayerRunToPosAI::update() {
    if (_done) return;
    ai::faceDir(transform(), _dir);
    const Vec3 p = transform().position();
    // The product drops to zero or below once he has reached or passed the target along the run,
    // so a long frame cannot carry him on.
    if (eng::Time::time() - _startTime >= time || Vec3::dot(targetPos - p, _dir) <= 0) {
        onDone();
        return;
    }
    transform().setPosition(p + _dir * (vel * eng::Time::deltaTime()));
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setPosition(transform().position());
}

void EnemeyPlayerRunToPosAI::onDone() {
    _done = true;
    // Snaps to the exact place, which removes any overshoot or shortfall of the last frame.
    // Collider and physics come back after that, and the body starts with the run's velocity.
    transform().setPosition(targetPos);
    setCollider(object(), true);
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setPosition(targetPos);
        rb->setKinematic(false);
        rb->setVelocity(_dir * vel);
    }
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    // The factor is set on the new state after the switch; resetAI reads it later, at the kick.
    setAI<EnemeyPlayerWaitAI>()->delayMultipiler = RUN_IN_DELAY;
}
