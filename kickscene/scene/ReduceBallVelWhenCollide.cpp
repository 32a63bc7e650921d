/*
 * Handles the ball hitting scenery or a mannequin: the first kind slows the ball itself, the
 * second leaves the ball alone and passes the hit on to its ShakeBack.
 */
#include "kickscene/scene/ReduceBallVelWhenCollide.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/scene/ShakeBack.h"

void ReduceBallVelWhenCollide::start() {
    ballLayter = eng::Physics::nameToLayer("ball");
}

void ReduceBallVelWhenCollide::onCollisionEnter(const eng::Collision& c) {
    for (const eng::ContactPoint& p : c.contacts) {
        if (!p.otherCollider || p.otherCollider->object().layer != ballLayter) continue;
        if (eng::Rigidbody* rb = p.otherCollider->attachedRigidbody()) {
            rb->setVelocity(rb->velocity() / eng::Random::range(5.0f, 8.0f));
            rb->setAngularVelocity(rb->angularVelocity() * 0.2f);
        }
        // Stops after the first ball contact, so a hit with several contact points slows the ball
        // once: 24 m/s divided by 6 leaves 4, not less.
        return;
    }
}

void PlayerModel::onCollisionEnter(const eng::Collision& c) {
    if (!c.collider || c.collider->object().tag != "ball") return;
    auto* shake = getComponent<ShakeBack>();
    if (!shake) return;
    eng::Vec3 v = c.rigidbody ? c.rigidbody->velocity() : eng::Vec3();
    shake->onHit(c.collider->transform().position(), v * 3.0f);
}
