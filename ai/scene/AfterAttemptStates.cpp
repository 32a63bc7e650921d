/*
 * Drives the bodies after an attempt: most states first let the body lose its speed, then show a
 * clip through BasePlayer or the animator. Some hand over with setAI, as the stagger does to rest
 * and the small celebration sometimes does to the walk-off. The happy and sad states instead
 * disable themselves once their clip is chosen. Poses depend on disableAni being set, since the
 * body's own lateUpdate would otherwise replace them with a run or stand clip.
 */
#include "ai/scene/AfterAttemptStates.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/ReactionHelpers.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/SimpleAni.h"

#include <string>

using eng::Vec3;

void PlayerRestAI::start() {
    _startTime = eng::Time::time();
    // Gives the animator back to the body, whose lateUpdate then picks run or stand as the speed
    // decays.
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
}

void PlayerRestAI::update() {
    if (react::grounded(object())) react::scaleFlatVelocity(object(), DAMP);
}

void PlayerStagger::start() {
    startRoutine(stagger());
}

eng::Routine PlayerStagger::stagger() {
    co_await eng::WaitSeconds{DELAY};
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    // The callback may outlive this state, so it holds a weak handle and does nothing once the
    // state is gone.
    eng::Weak<PlayerStagger> self(this);
    // The clip's end, or its length and a margin when the end never comes.
    ai::playOnce(*this, ani(), "stagger", [self] {
        if (PlayerStagger* me = self.get()) me->setAI<PlayerRestAI>();
    });
}

void FriendPlayerHappyAI::start() {
    react::setLayer(object(), "onlyCollideGround");
}

void FriendPlayerHappyAI::update() {
    if (react::velocity(object()).sqrMagnitude() <= STILL_SQR_SPEED) {
        if (BasePlayer* body = getComponent<BasePlayer>()) body->happy();
        // Disabling the state ends its updates, so the happy clip is requested once and not
        // restarted each frame.
        setEnabled(false);
        return;
    }
    react::scaleFlatVelocity(object(), 1.0f / SLOW_DIV);
}

void FriendPlayerSadAI::start() {
    _dcc = eng::Random::range(DCC_MIN, DCC_MAX);
}

void FriendPlayerSadAI::update() {
    // The slowdown counts in frames, not seconds: at a factor of 0.9, a run of 5 m/s needs 27
    // frames to fall below the threshold of about 0.32 m/s.
    react::scaleFlatVelocity(object(), _dcc);
    if (react::grounded(object()) && react::velocity(object()).sqrMagnitude() < STILL_SQR_SPEED) {
        sad();
        setEnabled(false);
    }
}

void FriendPlayerSadAI::sad() {
    BasePlayer* body = getComponent<BasePlayer>();
    if (!body) return;
    GameSession* s = GameSession::instance.get();
    if (s && s->lastHitBallPlayer.get() == &object()) {
        body->noGoal();
        return;
    }
    body->disapoint();
    // This replaces whatever disapoint() has just picked, which may be a stand clip, with one of
    // disapoint1 to disapoint4. The call before it is still needed for the flags it sets on the
    // body.
    if (SimpleAni* a = ani()) a->playAni("disapoint" + std::to_string(eng::Random::range(1, 5)), false);
}

bool WalkAwayAI::isReady() {
    if (!react::grounded(object())) return false;
    // Readiness latches, because the walk itself at 2 m/s has a squared speed of 4 and would
    // otherwise fail the test of 0.5 on the next frame. Ground contact is still asked for every
    // time.
    if (_isReady || react::velocity(object()).sqrMagnitude() <= READY_SQR_SPEED) _isReady = true;
    return _isReady;
}

void WalkAwayAI::start() {
    // The sideways part can far outweigh the backward part of 1: a draw of 3 heads about 72
    // degrees away from straight back.
    _walkDir = react::flatUnit(eng::Random::range(-SPREAD, SPREAD), -1);
    if (BasePlayer* body = getComponent<BasePlayer>()) body->walk();
}

void WalkAwayAI::update() {
    if (!isReady()) {
        react::brake(object());
        return;
    }
    react::turnWithVelocity(object(), TURN_RATE * eng::Time::deltaTime());
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        // A kinematic body is not moved by its velocity, so it has to be dynamic before the
        // walking speed is set.
        if (rb->isKinematic()) rb->setKinematic(false);
        rb->setVelocity(_walkDir * SPEED);
    }
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
}

void WalkAwayAI::onCollisionEnter(const eng::Collision& c) {
    // Only the stored direction flips here; the next update turns it into velocity.
    if (react::isBump(object(), c)) _walkDir = -_walkDir;
}

bool SmallCelebrateAI::isReady() {
    if (!react::grounded(object())) return false;
    if (_isReady || react::velocity(object()).sqrMagnitude() <= READY_SQR_SPEED) _isReady = true;
    return _isReady;
}

void SmallCelebrateAI::start() {
    startRoutine(celebrate());
}

void SmallCelebrateAI::update() {
    // Until the celebration starts, the body slows as the ground would have it.
    if (!_isReady) react::brake(object());
}

// The loop's calls to isReady() set the latch that update() reads, so braking stops when the
// celebration begins. The animator is fetched again after each wait because it is held weakly and
// may have gone meanwhile.
eng::Routine SmallCelebrateAI::celebrate() {
    co_await eng::NextFrame{};
    while (!isReady()) co_await eng::NextFrame{};
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("celebrate", false);
    co_await eng::WaitSeconds{CELEBRATE_SECONDS};
    if (SimpleAni* a = ani()) a->playAni("stand1", false);
    co_await eng::WaitSeconds{STAND_SECONDS};
    if (eng::Random::range(0.0f, 1.0f) < WALK_AWAY_CHANCE) {
        co_await eng::EndOfFrame{};
        setAI<WalkAwayAI>();
    }
}

void RunToTeammateAI::start() {
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setKinematic(false);
        // Rotation about the vertical axis stays free so that the body can turn to the scorer.
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    }
}

void RunToTeammateAI::update() {
    if (!_canMove) return;
    GameSession* s = GameSession::instance.get();
    eng::Object* scorer = s ? s->HoldingBallTeamMate() : nullptr;
    BasePlayer* body = getComponent<BasePlayer>();
    eng::Rigidbody* rb = ai::rigOf(object());
    if (!scorer || !rb) return;
    if (body) body->run();
    Vec3 t = scorer->transform().position();
    float speed = SPEED;
    // Arrival runs once: clearing _canMove makes later updates return at the top, and the
    // kinematic switch then holds the body in place.
    if (Vec3::distance(transform().position(), t) < ARRIVE_DIS) {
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
    // The vertical speed is carried over so that setting the run does not cancel a fall.
    rb->setVelocity({v.x, rb->velocity().y, v.z});
}
