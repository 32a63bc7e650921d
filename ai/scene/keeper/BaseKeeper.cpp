/*
 * Drives the goalkeeper's body: it picks the stand or run clip each frame from the speed, and
 * brakes the body on the grass in the physics step and on ground contacts. A state that plays its
 * own clip sets disableAni, which stops the choice of clip but not the braking.
 */
#include "ai/scene/keeper/BaseKeeper.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/scene/SimpleAni.h"

#include <algorithm>

BaseKeeper::BaseKeeper() {
    maxSpd = 5;
    canRotate = true;
    ground = true;
    isKeeper = true;
}

void BaseKeeper::start() {
    setIsFriend(false);
    _playerRig = getComponent<eng::Rigidbody>();
    if (eng::Rigidbody* rb = _playerRig.get()) rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    stand();
}

void BaseKeeper::stand() {
    if (SimpleAni* a = ani()) a->playAni("stand", false);
    // Counts frames spent standing; lateUpdate() uses the count to keep the clips from flickering.
    ++_standFrame;
}

void BaseKeeper::run() {
    if (SimpleAni* a = ani()) a->playAni("run", true);
    _standFrame = 0;
}

void BaseKeeper::layDown() {
    if (SimpleAni* a = ani()) a->playAni("laydown", false);
}

void BaseKeeper::setSaveShape(const char* name, bool on) {
    if (eng::Object* o = object().find(name))
        if (auto* c = o->getComponent<eng::Collider>()) c->setEnabled(on);
}

void BaseKeeper::lateUpdate() {
    if (disableAni) {
        _standFrame = 0;
        return;
    }
    if (!ground) return;
    eng::Rigidbody* rb = _playerRig.get();
    float speed = rb ? rb->velocity().magnitude() : 0;
    // Once standing, he must stay so for more than STAND_HOLD_FRAMES frames before running again.
    // A count of 0, left by run() or disableAni, lets the run clip play at once.
    if (speed > RUN_SPEED && (_standFrame == 0 || _standFrame > STAND_HOLD_FRAMES))
        run();
    else
        stand();
}

void BaseKeeper::fixedUpdate() {
    eng::Rigidbody* rb = _playerRig.get();
    if (!rb || rb->isKinematic() || !ground) return;
    float dt = eng::Time::fixedDeltaTime();
    eng::Vec3 v = rb->velocity();
    eng::Vec3 h(v.x, 0, v.z);
    float speed = h.magnitude();
    if (speed > 0) {
        // If friction takes 0.1 off 4 m/s, keep is 0.975. The clamp stops him at zero instead of
        // reversing him, and vertical speed is untouched.
        float keep = std::max(0.0f, speed - GROUND_FRICTION * dt) / speed;
        rb->setVelocity({v.x * keep, v.y, v.z * keep});
    }
    // A keeper down on the grass stops rolling.
    if (eng::Vec3::dot(transform().up(), eng::Vec3::up()) < 0.5f)
        rb->setAngularVelocity(rb->angularVelocity() * std::max(0.0f, 1 - GROUND_ROLL_DAMP * dt));
}

void BaseKeeper::damp(const eng::Collision& c) {
    eng::Rigidbody* rb = _playerRig.get();
    if (!rb) return;
    for (const eng::ContactPoint& p : c.contacts) {
        eng::Collider* other = p.otherCollider ? p.otherCollider : c.collider;
        if (!other || other->object().layer != groundLayer) continue;
        if (eng::Vec3::angle(eng::Vec3::up(), transform().up()) >= LYING_ANGLE) {
            rb->setAngularVelocity(rb->angularVelocity() * 0.9f);
            rb->setVelocity(rb->velocity() * 0.5f);
        }
        // Stops at the first ground contact, so several contact points do not multiply the damping
        // in one callback.
        return;
    }
}

void BaseKeeper::onCollisionEnter(const eng::Collision& c) {
    APlayer::onCollisionEnter(c);
    damp(c);
}

void BaseKeeper::onCollisionStay(const eng::Collision& c) {
    damp(c);
}
