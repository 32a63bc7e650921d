/*
 * Keeps a body's settings in the component and passes motion calls on to the Bullet body when one
 * is being simulated. Many calls follow one path: dynamicBody() says whether a live dynamic body
 * exists, and if not, the value rests in the component's own fields. Changes that Bullet must be
 * rebuilt for only mark the entry shared with the physics world, after saving the current
 * velocities.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace eng {

namespace {
/** The Bullet body when this Rigidbody is simulated as a dynamic body now. */
btRigidBody* dynamicBody(PhysicsBodyEntry* e) {
    // A body waiting for a rebuild counts as absent, so velocities set meanwhile stay in the
    // component's fields.
    return (e && e->inWorld && !e->kinematic && !e->rebuild) ? e->body.get() : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    // The world may already be gone when the component is destroyed, hence the check on current().
    if (entry_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().removeBody(this);
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addBody(this);
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().removeBody(this);
}

void Rigidbody::setMass(float kg) {
    // Zero or negative mass becomes 1e-6, since addForce divides by it.
    mass_ = std::max(kg, 1e-6f);
    if (entry_) {
        // The velocities must be read before rebuild is set: from then on dynamicBody() returns
        // null.
        if (btRigidBody* b = dynamicBody(entry_)) {
            velocity_ = fromBt(b->getLinearVelocity());
            angularVelocity_ = fromBt(b->getAngularVelocity());
            entry_->stashed = true;
        }
        entry_->rebuild = true;
    }
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
}

void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    // The velocity a dynamic body had is what it resumes with unless set meanwhile.
    if (btRigidBody* b = dynamicBody(entry_)) {
        velocity_ = fromBt(b->getLinearVelocity());
        angularVelocity_ = fromBt(b->getAngularVelocity());
        entry_->stashed = true;
    }
    kinematic_ = on;
    if (entry_) entry_->rebuild = true;
}

void Rigidbody::setConstraints(unsigned c) {
    constraints_ = c;
}

void Rigidbody::setFreezeRotation(bool on) {
    // Turning it off clears single rotation axes too, and position bits stay as they are.
    // FreezePositionX | FreezeRotationX is 18: on gives 114, off gives 2.
    constraints_ = on ? (constraints_ | FreezeRotation) : (constraints_ & ~static_cast<unsigned>(FreezeRotation));
}

void Rigidbody::setMaxAngularVelocity(float radPerSec) {
    maxAngularVelocity_ = std::max(radPerSec, 0.0f);
    // Setting the present spin again applies a lowered limit at once.
    setAngularVelocity(angularVelocity());
}

void Rigidbody::clampAngular(Vec3& w) const {
    float m = w.magnitude();
    // Scales all axes alike, so the direction is kept: 10 rad/s under a limit of 7 is multiplied
    // by 0.7. A limit of zero stops the spin.
    if (m > maxAngularVelocity_ && m > 0) w = w * (maxAngularVelocity_ / m);
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = dynamicBody(entry_)) return fromBt(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!v.isFinite()) return;
    // Stored even when Bullet takes the value, so both agree at this moment; later steps change
    // only Bullet's copy until it is read back.
    velocity_ = v;
    if (btRigidBody* b = dynamicBody(entry_)) b->setLinearVelocity(toBt(v));
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = dynamicBody(entry_)) return fromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!w.isFinite()) return;
    Vec3 c = w;
    clampAngular(c);
    angularVelocity_ = c;
    if (btRigidBody* b = dynamicBody(entry_)) b->setAngularVelocity(toBt(c));
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
    // Without a Bullet body, the two modes spread over a step are added as one fixed step's worth
    // of velocity: 10 N on 2 kg with a 0.02 s step gives 0.1 m/s.
    if (!f.isFinite() || kinematic_) return;
    btRigidBody* b = dynamicBody(entry_);
    switch (mode) {
        case ForceMode::Force:
            if (b)
                b->applyCentralForce(toBt(f));
            else
                velocity_ += f / mass_ * Time::fixedDeltaTime();
            break;
        case ForceMode::Acceleration:
            if (b)
                b->applyCentralForce(toBt(f * mass_));
            else
                velocity_ += f * Time::fixedDeltaTime();
            break;
        case ForceMode::Impulse:
            setVelocity(velocity() + f / mass_);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + f);
            break;
    }
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
    if (!t.isFinite() || kinematic_) return;
    btRigidBody* b = dynamicBody(entry_);
    switch (mode) {
        case ForceMode::Force:
            // Turning a torque into spin needs the inertia held by the Bullet body, so without one
            // this mode and Impulse do nothing.
            if (b) b->applyTorque(toBt(t));
            break;
        case ForceMode::Impulse:
            if (b) {
                b->applyTorqueImpulse(toBt(t));
                // Bullet has changed the spin itself; passing it through the setter applies the
                // limit and updates the stored copy.
                setAngularVelocity(fromBt(b->getAngularVelocity()));
            }
            break;
        case ForceMode::Acceleration:
            setAngularVelocity(angularVelocity() + t * Time::fixedDeltaTime());
            break;
        case ForceMode::VelocityChange:
            setAngularVelocity(angularVelocity() + t);
            break;
    }
}

Vec3 Rigidbody::position() const {
    // The object may be showing a blended pose, so a simulated body answers from the entry.
    if (entry_ && entry_->inWorld && !entry_->kinematic) return entry_->writtenPos;
    return transform().position();
}

Quat Rigidbody::rotation() const {
    if (entry_ && entry_->inWorld && !entry_->kinematic) return entry_->writtenRot;
    return transform().rotation();
}

void Rigidbody::setPosition(const Vec3& p) {
    if (!p.isFinite()) return;
    transform().setPosition(p);
    if (btRigidBody* b = dynamicBody(entry_)) {
        btTransform pose(b->getWorldTransform().getRotation(), toBt(p));
        b->setWorldTransform(pose);
        b->setInterpolationWorldTransform(pose);
        b->setCenterOfMassTransform(pose);
        // Making both poses equal keeps interpolation from sliding the object from its old place
        // to the new one.
        entry_->writtenPos = entry_->prevPos = p;
        entry_->showing = false;
    }
}

void Rigidbody::setRotation(const Quat& q) {
    transform().setRotation(q);
    if (btRigidBody* b = dynamicBody(entry_)) {
        btTransform pose(toBt(q), b->getWorldTransform().getOrigin());
        b->setWorldTransform(pose);
        b->setInterpolationWorldTransform(pose);
        // This Bullet call also recomputes the world-space inertia, which depends on the rotation.
        b->setCenterOfMassTransform(pose);
        entry_->writtenRot = entry_->prevRot = q;
        entry_->showing = false;
    }
}

void Rigidbody::movePosition(const Vec3& p) {
    if (kinematic_)
        transform().setPosition(p);
    else
        setPosition(p);
}

void Rigidbody::moveRotation(const Quat& q) {
    if (kinematic_)
        transform().setRotation(q);
    else
        setRotation(q);
}

}  // namespace eng
