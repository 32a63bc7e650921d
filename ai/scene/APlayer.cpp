/*
 * Finds the animator under the child "body" and keeps the ground flag from physics contacts:
 * touching a collider on the ground layer sets it, and leaving one clears it.
 */
#include "ai/scene/APlayer.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/scene/SimpleAni.h"

void APlayer::awake() {
    if (eng::Object* body = object().find("body")) _ani = body->getComponent<SimpleAni>();
    groundLayer = eng::Physics::nameToLayer("ground");
}

void APlayer::onCollisionEnter(const eng::Collision& c) {
    for (const eng::ContactPoint& p : c.contacts) {
        if (!p.otherCollider || p.otherCollider->object().layer != groundLayer) continue;
        if (auto* rb = getComponent<eng::Rigidbody>()) {
            eng::Vec3 v = rb->velocity();
            // Only the vertical speed is dropped, so a landing does not interrupt the run.
            rb->setVelocity({v.x, 0, v.z});
        }
        ground = true;
        break;
    }
}

void APlayer::onCollisionExit(const eng::Collision& c) {
    if (c.collider && c.collider->object().layer == groundLayer) ground = false;
}
