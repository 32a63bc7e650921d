/*
 * Reactions that take over a body once the attempt is decided. Most poll in update() until the
 * body is on the ground, latch a flag or a start time, and then show their reaction once. settle()
 * is the shared slow-down of the rest, sad and happy states. Control moves on through setAI: the
 * stagger and CelebrateAI end in PlayerRestAI, while SmallCelebrateAI may go on to WalkAwayAI.
 * States that play their own clip set disableAni first, and PlayerRestAI::start() clears it again.
 */
#include "ai/AfterAttemptStates.h"

#include "ai/AIHelpers.h"
#include "ai/BasePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kickscene/GameSession.h"
#include "kickscene/SimpleAni.h"

using eng::Vec3;

namespace {

/** Damps a grounded body's horizontal run; true when it stands on the ground. */
bool settle(eng::Object& o, float keep) {
    // A body without an APlayer counts as grounded. In the air nothing is damped, and the false
    // result makes the callers try again next frame.
    APlayer* body = o.getComponent<APlayer>();
    if (body && !body->ground) return false;
    if (eng::Rigidbody* rb = ai::rigOf(o)) {
        if (rb->isKinematic()) return true;
        Vec3 v = rb->velocity();
        // The factor applies per call, not per second: with keep at 0.9, 5 m/s becomes 4.5 and
        // then 4.05. The vertical speed stays with the physics. A true result means grounded, not
        // stopped, so a reaction can begin while the body still slides.
        rb->setVelocity({v.x * keep, v.y, v.z * keep});
    }
    return true;
}

} // namespace

void PlayerRestAI::start() {
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
}

void PlayerRestAI::update() { settle(object(), DAMP); }

void PlayerStagger::start() {
    // The delay and the clip can both outlast this state, so each callback goes through a weak
    // handle and does nothing once the state is gone.
    eng::Weak<PlayerStagger> self(this);
    eng::Tweens::delayedCall(this, DELAY, [self] {
        PlayerStagger* me = self.get();
        if (!me) return;
        if (APlayer* body = me->getComponent<APlayer>()) body->disableAni = true;
        ai::playOnce(*me, me->ani(), "stagger", [self] {
            if (PlayerStagger* m = self.get()) m->setAI<PlayerRestAI>();
        });
    });
}

void FriendPlayerSadAI::update() {
    // settle() has to come first in this test: it keeps damping the run on every frame, even after
    // _shown has latched.
    if (!settle(object(), 0.9f) || _shown) return;
    _shown = true;
    if (BasePlayer* body = getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->disapoint();
    }
}

void FriendPlayerHappyAI::update() {
    if (!settle(object(), 0.9f) || _shown) return;
    _shown = true;
    if (BasePlayer* body = getComponent<BasePlayer>()) body->happy();
}

void SmallCelebrateAI::update() {
    if (_started) return;
    APlayer* body = getComponent<APlayer>();
    eng::Rigidbody* rb = ai::rigOf(object());
    if (body && !body->ground) return;
    // Nothing here slows the body, so this waits for it to lose its speed by itself; 0.5 m²/s² is
    // about 0.7 m/s. A kinematic or missing rigidbody passes at once.
    if (rb && !rb->isKinematic() && rb->velocity().sqrMagnitude() > SETTLED_SQR_SPEED) return;
    // Latched before the routine starts, so later frames cannot start a second one.
    _started = true;
    startRoutine(celebrate());
}

eng::Routine SmallCelebrateAI::celebrate() {
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("celebrate", false);
    co_await eng::WaitSeconds{CELEBRATE_SECONDS};
    if (SimpleAni* a = ani()) a->playAni("stand1", false);
    co_await eng::WaitSeconds{STAND_SECONDS};
    // When the draw fails the state simply stays, and its update() does nothing more because
    // _started is set.
    if (eng::Random::range(0.0f, 1.0f) < WALK_AWAY_CHANCE) setAI<WalkAwayAI>();
}

void WalkAwayAI::start() {
    // The z part is fixed at -1, so the vector is never zero and the first heading always has some
    // -z in it; x = 10 gives nearly pure sideways, about (0.995, 0, -0.1).
    dir = Vec3(eng::Random::range(-10.0f, 10.0f), 0, -1).normalized();
    if (BasePlayer* body = getComponent<BasePlayer>()) body->walk();
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
}

void WalkAwayAI::update() {
    eng::Rigidbody* rb = ai::rigOf(object());
    if (!rb) return;
    Vec3 v = rb->velocity();
    rb->setVelocity({dir.x * SPEED, v.y, dir.z * SPEED});
    ai::faceDir(transform(), dir);
}

void WalkAwayAI::onCollisionEnter(const eng::Collision& c) {
    (void)c;
    APlayer* body = getComponent<APlayer>();
    eng::Rigidbody* rb = ai::rigOf(object());
    // At walking pace the squared speed is 4, so contacts made while he moves freely do not turn
    // him. Only a body that an obstacle has nearly stopped reverses.
    if (body && body->ground && rb && rb->velocity().sqrMagnitude() <= 0.5f) dir = -dir;
}

void CelebrateAI::update() {
    APlayer* body = getComponent<APlayer>();
    // A negative _startTime means the run has not begun; the clock starts on the first grounded
    // frame, not when the state is set.
    if (_startTime < 0) {
        if (body && !body->ground) return;
        _startTime = eng::Time::time();
        if (BasePlayer* b = getComponent<BasePlayer>()) b->goalRun();
        if (body) body->disableAni = true;
    }
    eng::Rigidbody* rb = ai::rigOf(object());
    if (eng::Time::time() - _startTime < RUN_SECONDS) {
        // Away from the goal and towards the near touchline, arms out.
        Vec3 away = Vec3(transform().position().x >= 0 ? 0.6f : -0.6f, 0, -1).normalized();
        if (rb) {
            rb->setKinematic(false);
            Vec3 v = rb->velocity();
            rb->setVelocity({away.x * RUN_SPEED, v.y, away.z * RUN_SPEED});
        }
        ai::faceDir(transform(), away);
        return;
    }
    // The run is set afresh each frame, so its last horizontal speed must be cleared here or he
    // would slide on into the rest state.
    if (rb && !rb->isKinematic()) rb->setVelocity({0, rb->velocity().y, 0});
    if (BasePlayer* b = getComponent<BasePlayer>()) b->happy();
    setAI<PlayerRestAI>();
}

void CeleAI1::update() {
    if (_started) return;
    APlayer* body = getComponent<APlayer>();
    if (body && !body->ground) return;
    _started = true;
    if (body) body->disableAni = true;
    if (eng::Rigidbody* rb = ai::rigOf(object()))
        if (!rb->isKinematic()) rb->setVelocity({0, rb->velocity().y, 0});
    eng::Weak<CeleAI1> self(this);
    ai::playOnce(*this, ani(), "cele1", [self] {
        if (CeleAI1* me = self.get()) {
            if (BasePlayer* b = me->getComponent<BasePlayer>()) b->happy();
        }
    });
}

void RunToTeammateAI::start() {
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setKinematic(false);
        // Tipping over is blocked, while turning about the vertical stays free for the facing
        // calls in update().
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    }
}

void RunToTeammateAI::update() {
    if (!_canMove) return;
    GameSession* s = GameSession::instance.get();
    // Looked up again each frame, so the run follows a moving scorer; without one he waits and
    // tries again.
    eng::Object* scorer = s ? s->HoldingBallTeamMate() : nullptr;
    BasePlayer* body = getComponent<BasePlayer>();
    eng::Rigidbody* rb = ai::rigOf(object());
    if (!scorer || !rb) return;
    if (body) body->run();
    Vec3 t = scorer->transform().position();
    float speed = SPEED;
    if (Vec3::distance(transform().position(), t) < ARRIVE_DIS) {
        // Arrival drops to a fifth of the current speed, 4.75 to 0.95 m/s at full run. With
        // _canMove cleared, update() does not take up the run again if the scorer moves off.
        speed = rb->velocity().magnitude() / 5;
        _canMove = false;
        if (body) body->happy();
        ai::faceFlat(transform(), t);
        rb->setVelocity(ai::flatDir(transform().position(), t) * speed);
        rb->setKinematic(true);
        return;
    }
    ai::faceFlat(transform(), t);
    Vec3 v = ai::flatDir(transform().position(), t) * speed;
    rb->setVelocity({v.x, rb->velocity().y, v.z});
}

void EnemeyPlayerSadAI::update() {
    if (!settle(object(), 0.9f) || _shown) return;
    _shown = true;
    if (BasePlayer* body = getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->disapoint();
    }
}

void EnemeyPlayerHappyAI::update() {
    if (!settle(object(), 0.9f) || _shown) return;
    _shown = true;
    if (BasePlayer* body = getComponent<BasePlayer>()) body->happy();
}
