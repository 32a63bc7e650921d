/*
 * Slides the body along its facing on a rigidbody with collider and gravity off, then stands it up
 * and returns it to the main opponent state. update() brakes in two stages, steady above SLOW_SPD
 * and by a factor below it, until the body has been almost still long enough for getUp(). What
 * start() switches off, getUp() and resetAI() must switch on again, also for derived slides.
 */
#include "ai/scene/SlideTacleAI.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/OpponentBody.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>

using eng::Vec3;

float SlideTacleAI::getSpd() const {
    return eng::Random::range(MIN_SPD, MAX_SPD) * spdRatio;
}

void SlideTacleAI::start() {
    _myTrans = &object();
    _rig = ai::rigOf(object());
    if (eng::Rigidbody* rb = _rig.get()) {
        rb->setPosition(rb->position() + Vec3(0, LIFT, 0));
        rb->setAngularVelocity({});
        // With its collider off the body would sink through the pitch: it glides without gravity.
        rb->setUseGravity(false);
        rb->setVelocity(ai::flat(transform().forward()).normalized() * getSpd());
    }
    opp::setCollider(object(), false);
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("slideTacle", false);
    opp::setShadow(object(), false);
}

void SlideTacleAI::update() {
    eng::Rigidbody* rb = _rig.get();
    if (!opp::shotOn()) {
        // The velocity is saved only on the first stopped frame; later frames would overwrite it
        // with zero.
        if (!_paused) {
            _paused = true;
            if (rb) {
                vel = rb->velocity();
                rb->setVelocity({});
            }
        }
        return;
    }
    if (_paused) {
        _paused = false;
        if (rb) rb->setVelocity(vel);
    }
    if (!_needUpdate || !rb) return;
    const float speed = rb->velocity().magnitude();
    if (speed >= SLOW_SPD) {
        // At 7 m/s and a 0.02 s frame, 0.16 is taken off and the velocity is scaled by 6.84 / 7,
        // which keeps its direction.
        const float slower = std::max(speed - SLIDE_FRICTION * eng::Time::deltaTime(), 0.0f);
        rb->setVelocity(rb->velocity() * (slower / speed));
    } else {
        SimpleAni* a = ani();
        if (a && a->currentAniName() != endAniName) a->playAni(endAniName, false);
        rb->setVelocity(rb->velocity() * DAMPING);
    }
    if (speed < STILL_SPD) {
        const float now = eng::Time::time();
        if (!_still) {
            _still = true;
            // The stillness clock starts once and is not restarted by a later faster frame.
            _startTime = now;
        }
        if (now - _startTime > STILL_SECONDS) {
            _needUpdate = false;
            getUp();
        }
    }
}

void SlideTacleAI::getUp() {
    opp::setCollider(object(), true);
    opp::setShadow(object(), true);
    Vec3 p = transform().position();
    // Undoes the lift from start() before gravity acts again.
    p.y = 0;
    if (eng::Rigidbody* rb = _rig.get()) {
        rb->setUseGravity(true);
        rb->setPosition(p);
    } else {
        transform().setPosition(p);
    }
    eng::Weak<SlideTacleAI> self(this);
    ai::playOnce(*this, ani(), "getup", [self] {
        if (SlideTacleAI* me = self.get()) me->resetAI();
    });
}

void SlideTacleAI::resetAI() {
    // The hand-over runs once, even if called again.
    if (_reset) return;
    _reset = true;
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    setAI<EnemeyPlayerAI>()->reactTimeMultiper = 0;
}
