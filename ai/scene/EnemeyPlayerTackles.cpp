/*
 * Runs the opponent's short defensive actions as states that take the body over from the main
 * state and give it back. A start() launches the action, update() or a timer watches for its end,
 * and setAI hands on: the ground actions and the dive return straight to EnemeyPlayerAI, while the
 * jumps pass through EnemeyPlayerJumpedAI unless a header leads to KickBallOutAI. One-way flags
 * keep a handover from running twice, and tween and clip callbacks hold weak handles because the
 * state may be gone when they fire. Session flags set here tell the checks which actions this kick
 * has used.
 */
#include "ai/scene/EnemeyPlayerTackles.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/KickBallOutAI.h"
#include "ai/scene/OpponentBody.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/SimpleAni.h"

#include <cmath>
#include <sstream>

using eng::Vec3;

namespace {

/** Which side the ball passes: > 0 when it goes towards the body's left. */
float passSide(const Vec3& toBall, const Vec3& w) {
    // With the ball ahead at (0, 0, 1) and w (-2, 0, 0) the cross product is (-1, 0, 0) and the
    // result 2, the left side. A ball at rest or moving straight along the line gives 0, which
    // callers treat as the right.
    return Vec3::dot(Vec3::cross(toBall, Vec3::up()), w);
}

Vec3 ballVelOf(const BaseAI& ai) {
    eng::Object* b = ai.ball();
    eng::Rigidbody* rb = b ? ai::rigOf(*b) : nullptr;
    return rb ? rb->velocity() : Vec3();
}

// A body without an APlayer counts as grounded, so a flight state can still end.
bool groundedBody(const eng::Component& c) {
    const APlayer* p = c.getComponent<APlayer>();
    return !p || p->ground;
}

void standUp(eng::Component& c) {
    if (BasePlayer* body = c.getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->stand();
    }
}

void setAuto(eng::Component& c, bool on) {
    if (APlayer* body = c.getComponent<APlayer>()) body->disableAni = !on;
}

}  // namespace

// ---------------------------------------------------------------- freezing a flight

bool FlightFreeze::step(BaseAI& ai) {
    // Saves the velocity before zeroing it, and on release lifts the kinematic mode before giving
    // the velocity back. The order matters both ways: otherwise a zero would be saved, or the
    // speed would be set on a body that velocity does not drive.
    eng::Rigidbody* rb = ai::rigOf(ai.object());
    if (!opp::shotOn()) {
        // From the second frozen frame on the result is false, so the caller's own update goes on
        // from there.
        if (paused) return false;
        paused = true;
        if (rb) {
            lastVel = rb->velocity();
            rb->setVelocity({});
            rb->setKinematic(true);
        }
        if (SimpleAni* a = ai.ani()) a->paused = true;
        return true;
    }
    if (paused) {
        paused = false;
        if (rb) {
            rb->setKinematic(false);
            rb->setVelocity(lastVel);
        }
        if (SimpleAni* a = ai.ani()) a->paused = false;
    }
    return false;
}

// ---------------------------------------------------------------- the standing block

std::string EnemeyPlayerTacleBallAI::getAniName() const {
    eng::Object* b = ball();
    return b && b->transform().position().y > TALL_HEIGHT ? "tacleBallTall" : "tacleBall";
}

void EnemeyPlayerTacleBallAI::start() {
    opp::setShadow(object(), false);
    // Chosen once from the ball's height now; update() branches on this stored name, so later
    // movement of the ball cannot change the way the block ends.
    aniName = getAniName();
    if (SimpleAni* a = ani()) a->playAni(aniName, false);
    setAuto(*this, false);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity({});
    eng::Weak<EnemeyPlayerTacleBallAI> self(this);
    eng::Tweens::delayedCall(this, aniName == "tacleBall" ? LOW_SECONDS : TALL_SECONDS, [self] {
        if (EnemeyPlayerTacleBallAI* me = self.get()) me->resumeFromAni();
    });
    if (eng::Object* b = ball()) {
        const Vec3 bp = b->transform().position();
        ai::faceFlat(transform(), bp);
        const float side = passSide(ai::flat(bp - transform().position()), ballVelOf(*this));
        opp::mirrorClip(object(), aniName, side > 0);
        // The 45 degrees are added to the rotation towards the ball, so faceFlat has to come
        // first.
        transform().setRotation(transform().rotation() * ai::yaw(side > 0 ? 45.0f : -45.0f));
    }
    // From here on checkNeedTacleBall refuses a second block for this kick.
    if (GameSession* s = opp::session()) s->enemeyTacledBall = true;
}

void EnemeyPlayerTacleBallAI::resumeFromAni() {
    _resumed = true;
}

void EnemeyPlayerTacleBallAI::update() {
    // The timer only sets _resumed; the handover waits here until the shot runs. _resuming keeps
    // the recovery clip from being started again in the following frames.
    if (_back || _resuming || !_resumed || !opp::shotOn()) return;
    if (aniName == "tacleBallTall") {
        setAiBack();
        return;
    }
    _resuming = true;
    eng::Weak<EnemeyPlayerTacleBallAI> self(this);
    ai::playOnce(*this, ani(), "tacleBallResume", [self] {
        if (EnemeyPlayerTacleBallAI* me = self.get()) me->setAiBack();
    });
}

void EnemeyPlayerTacleBallAI::setAiBack() {
    if (_back) return;
    _back = true;
    opp::setShadow(object(), true);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity({});
    standUp(*this);
    setAI<EnemeyPlayerAI>()->reactTimeMultiper = 0;
}

// ---------------------------------------------------------------- the tackle on the holder

std::string EnemeyPlayerTaclePlayerlAI::getAniName() const {
    return aniDex == 1 ? "taclePlayer" : "taclePlayer2";
}
std::string EnemeyPlayerTaclePlayerlAI::getResumeAniName() const {
    return aniDex == 1 ? "tacle_player_reset" : "tacle_player_reset2";
}

void EnemeyPlayerTaclePlayerlAI::start() {
    opp::setShadow(object(), false);
    aniDex = eng::Random::range(0.0f, 1.0f) < 0.5f ? 1 : 2;
    if (SimpleAni* a = ani()) a->playAni(getAniName(), false);
    setAuto(*this, false);
    // Collider and gravity go off together, since a body without a collider would fall through the
    // ground. update() switches both back on after the watch.
    opp::setCollider(object(), false);
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setVelocity({});
        rb->setUseGravity(false);
    }
    // Queued before the return for a missing ball, so the recovery comes in that case too.
    delayTo([this] { resumeFromAni(); }, TACKLE_SECONDS);
    GameSession* s = opp::session();
    eng::Object* holder = s ? s->HoldingBallTeamMate() : nullptr;
    eng::Object* b = ball();
    if (!b) return;
    const Vec3 bp = b->transform().position();
    ai::faceFlat(transform(), holder ? holder->transform().position() : bp);
    Vec3 w = ballVelOf(*this);
    // A ball at rest passes no side, so the direction from the holder to the ball decides the
    // mirroring.
    if (w.sqrMagnitude() < 1e-8f && holder) w = bp - holder->transform().position();
    opp::mirrorClip(object(), getAniName(), passSide(bp - transform().position(), w) > 0);
}

void EnemeyPlayerTaclePlayerlAI::resumeFromAni() {
    opp::setShadow(object(), true);
    eng::Weak<EnemeyPlayerTaclePlayerlAI> self(this);
    ai::playOnce(*this, ani(), getResumeAniName(), [self] {
        EnemeyPlayerTaclePlayerlAI* me = self.get();
        if (!me) return;
        if (BasePlayer* body = me->getComponent<BasePlayer>()) body->stand();
        me->_resumed = true;
    });
}

void EnemeyPlayerTaclePlayerlAI::update() {
    if (_back || !_resumed || !opp::shotOn()) return;
    const float now = eng::Time::time();
    // The watch clock starts in the first running frame after the recovery clip, not when that
    // clip began.
    if (!_watching) {
        _watching = true;
        _startTime = now;
    }
    if (now - _startTime < WATCH_SECONDS) {
        if (PlayerMove* m = getComponent<PlayerMove>())
            if (eng::Object* b = ball()) m->looAtTarget(b->transform().position(), WATCH_TURN);
        return;
    }
    opp::setCollider(object(), true);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setUseGravity(true);
    standUp(*this);
    setAiBack();
}

void EnemeyPlayerTaclePlayerlAI::setAiBack() {
    if (_back) return;
    _back = true;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setAngularVelocity({});
    standUp(*this);
    setAI<EnemeyPlayerAI>()->reactTimeMultiper = 0;
}

// ---------------------------------------------------------------- the jumping block

void EnemeyPlayerJumpTacleAI::start() {
    setAuto(*this, false);
    jump();
    _time = eng::Time::time();
}

void EnemeyPlayerJumpTacleAI::jump() {
    if (SimpleAni* a = ani()) a->playAni("tacleBallMiddle", false);
    // Replaces the whole velocity, so the run stops and he rises straight up.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity({0, eng::Random::range(MIN_UP, MAX_UP), 0});
}

void EnemeyPlayerJumpTacleAI::update() {
    if (_landed || _freeze.step(*this)) return;
    // The ground flag may still be set just after take-off; without the least air time the jump
    // could count as landed at once.
    if (eng::Time::time() - _time > MIN_AIR && groundedBody(*this)) {
        _landed = true;
        // jumpSpd is left at 0 here, so the landing plays "stand1" and not "land".
        setAI<EnemeyPlayerJumpedAI>();
    }
}

// ---------------------------------------------------------------- the dive

void FlyTacleAI::awake() {
    BaseAI::awake();
    // Set for any dive, whichever check started it: a dive from the middle slide or the base-line
    // save also uses up the one that checkNeedFatalTacle and checkNeedJump look for.
    if (GameSession* s = opp::session()) s->flyTacled = true;
}

void FlyTacleAI::start() {
    _startTime = eng::Time::time();
    setAuto(*this, false);
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity(vel);
    if (SimpleAni* a = ani()) a->playAni("flyTacle", false);
}

void FlyTacleAI::update() {
    if (_freeze.step(*this)) return;
    if (_isFly && groundedBody(*this) && eng::Time::time() - _startTime > MIN_AIR) {
        _isFly = false;
        stagger();
    }
}

void FlyTacleAI::stagger() {
    if (eng::Rigidbody* rb = ai::rigOf(object()))
        if (rb->velocity().magnitude() < STAGGER_SPEED) {
            const Vec3 f = ai::flat(transform().forward());
            if (f.sqrMagnitude() > 1e-8f) rb->setVelocity(f.normalized() * STAGGER_SPEED);
        }
    eng::Weak<FlyTacleAI> self(this);
    ai::playOnce(*this, ani(), "flyTacleDrop", [self] {
        if (FlyTacleAI* me = self.get()) me->onAllEnd();
    });
}

void FlyTacleAI::onAllEnd() {
    setAuto(*this, true);
    eng::Weak<FlyTacleAI> self(this);
    eng::Tweens::delayedCall(this, RESET_DELAY, [self] {
        if (FlyTacleAI* me = self.get()) me->reset();
    });
}

void FlyTacleAI::reset() {
    if (_reset) return;
    _reset = true;
    setAuto(*this, true);
    setAI<EnemeyPlayerAI>();
}

// ---------------------------------------------------------------- the jump at a high ball

void EnemeyPlayerJumpAI::start() {
    // Measured before jump() below, which needs it for the upward speed.
    if (auto* c = getComponent<eng::CapsuleCollider>()) _playerTall = c->bounds().size().y;
    eng::Weak<EnemeyPlayerJumpAI> self(this);
    if (BasePlayer* body = getComponent<BasePlayer>())
        for (const auto& t : body->triggers)
            if (BallTrigger* bt = t.get())
                _handlers.push_back({t, bt->onHitBallHandler.add([self](BallTrigger& tr, TouchPoint p) {
                                         if (EnemeyPlayerJumpAI* me = self.get()) me->onHitBallTrigger(&tr, p);
                                     })});
    jump();
}

float EnemeyPlayerJumpAI::getBallEstimateYPoint(float t) const {
    eng::Object* b = ball();
    if (!b) return 0;
    const Ball* bc = b->getComponent<Ball>();
    const float g = bc ? bc->realGravity() : 0;
    return b->transform().position().y + ballVelOf(*this).y * t - 0.5f * g * t * t;
}

void EnemeyPlayerJumpAI::jump() {
    float up = MIN_UP;
    if (eng::Object* b = ball()) {
        const Vec3 r = ai::flat(transform().position() - b->transform().position());
        const float dist = r.magnitude();
        const float p = dist > 1e-5f ? Vec3::project(ballVelOf(*this), r / dist).magnitude() : 0;
        // A ball level with the body, or not moving along the line to it, gives no arrival time:
        // the body then makes the least jump.
        if (p > 1e-5f) {
            const float t = dist / p;
            if (t > 1e-4f) {
                const float y = getBallEstimateYPoint(t);
                // For a ball expected at 2 m in 0.25 s and a 1.8 m body: 2 * (0.2 + 0.34) / 0.25,
                // about 4.35 m/s. At 2.3 m in 0.5 s the result is 7.5, which the clamp cuts to
                // maxSpd, 5 by default.
                up = 2 * (y - _playerTall + LIFT * t * t) / t;
            }
        }
        // The inner max keeps the bounds in order, as std::clamp is undefined when the upper one
        // is below the lower.
        up = std::clamp(up, MIN_UP, std::max(MIN_UP, maxSpd));
    }
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity(Vec3(0, up, 0) + forwardVel);
    jumpVel = up;
}

void EnemeyPlayerJumpAI::update() {
    if (_landed) return;
    _freeze.step(*this);
    eng::Rigidbody* rb = ai::rigOf(object());
    // The test for no upward speed does the work of a least air time: a rising body has not
    // landed, even with the ground flag still set.
    if (groundedBody(*this) && (!rb || rb->velocity().y <= 0)) {
        _landed = true;
        setAI<EnemeyPlayerJumpedAI>()->jumpSpd = jumpVel;
    }
}

void EnemeyPlayerJumpAI::onHitBallTrigger(BallTrigger* trigger, TouchPoint touchPoint) {
    (void)trigger;
    GameSession* s = opp::session();
    const float now = eng::Time::time();
    if (!s || _landed || s->isWin() || s->isLose() || !s->shooted || _hitTrigger ||
        (s->hitDoorTime > 0 && now - s->hitDoorTime < AFTER_FRAME))
        return;
    // Marked before the test for TOP, so a touch with another part of the body counts as a
    // player's hit too.
    s->hitPlayer = true;
    s->lastHitBallPlayer = &object();
    eng::Object* b = ball();
    eng::Rigidbody* brb = b ? ai::rigOf(*b) : nullptr;
    const Vec3 v = brb ? brb->velocity() : Vec3();
    const float spd = ai::flat(v).magnitude();
    const float threshold = eng::Random::range(1.0f, 3.0f) * EnemeyPlayerAI::CLEAR_SPEED;
    std::ostringstream msg;
    msg << spd << "   " << threshold;
    eng::Log::warn(msg.str());
    if (touchPoint != TouchPoint::TOP) return;
    if (spd < threshold && (fromTime <= 0 || now - fromTime > FLICK_WINDOW)) {  // 0: not ordered by the block
        _hitTrigger = true;
        // Stops update() from starting the landing state over KickBallOutAI.
        _landed = true;
        setAI<KickBallOutAI>()->touchPoint = TouchPoint::TOP;
        return;
    }
    // Reached by a ball at or above the threshold, or by one still inside the block's window. The
    // flick keeps direction and vertical speed: (1.8, v.y, 2.4) has 3 m/s on the ground plane, and
    // a draw of 8 makes it (4.8, v.y, 6.4).
    if (spd * spd < FLICK_MAX * FLICK_MAX && brb && spd > 1e-5f) {
        const Vec3 h = ai::flat(v) / spd * eng::Random::range(FLICK_MIN_SPD, FLICK_MAX_SPD);
        brb->setVelocity({h.x, v.y, h.z});
    }
}

void EnemeyPlayerJumpAI::onDestroy() {
    // The triggers belong to the body and can outlive this state, so its handlers are taken off
    // them; a trigger already gone is skipped.
    for (auto& [t, id] : _handlers)
        if (BallTrigger* bt = t.get()) bt->onHitBallHandler.remove(id);
    _handlers.clear();
}

// ---------------------------------------------------------------- the landing

void EnemeyPlayerJumpedAI::start() {
    setAuto(*this, false);
    // A jump from EnemeyPlayerJumpAI brings at least MIN_UP, 2.3, and so plays "land". The two
    // steps together hold him for 0.3 s before the main state returns.
    if (SimpleAni* a = ani()) a->playAni(jumpSpd > 1 ? "land" : "stand1", false);
    delayTo([this] { landed(); }, STEP_SECONDS);
}

void EnemeyPlayerJumpedAI::landed() {
    if (SimpleAni* a = ani()) a->playAni("stand1", false);
    delayTo([this] { resumeState(); }, STEP_SECONDS);
}

void EnemeyPlayerJumpedAI::resumeState() {
    setAuto(*this, true);
    setAI<EnemeyPlayerAI>();
}
