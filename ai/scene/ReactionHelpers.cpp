/*
 * Helpers with which reactions read and change a body's motion without first asking what
 * components it has. The writers skip a missing or kinematic rigid body and leave the vertical
 * speed alone, so a fall goes on undisturbed. brake and turnWithVelocity build on velocity and do
 * nothing when there is hardly any horizontal motion, which would give no ratio or direction.
 */
#include "ai/scene/ReactionHelpers.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"

#include <algorithm>

using eng::Vec3;

namespace react {

Vec3 velocity(const eng::Object& o) {
    eng::Rigidbody* rb = ai::rigOf(o);
    return rb && !rb->isKinematic() ? rb->velocity() : Vec3();
}

bool grounded(const eng::Object& o) {
    APlayer* body = o.getComponent<APlayer>();
    return !body || body->ground;
}

void setFlatVelocity(eng::Object& o, const Vec3& v) {
    eng::Rigidbody* rb = ai::rigOf(o);
    if (!rb || rb->isKinematic()) return;
    rb->setVelocity({v.x, rb->velocity().y, v.z});
}

void scaleFlatVelocity(eng::Object& o, float k) {
    eng::Rigidbody* rb = ai::rigOf(o);
    if (!rb || rb->isKinematic()) return;
    const Vec3 v = rb->velocity();
    rb->setVelocity({v.x * k, v.y, v.z * k});
}

void brake(eng::Object& o) {
    if (!grounded(o)) return;
    const Vec3 h = ai::flat(velocity(o));
    const float s = h.magnitude();
    if (s < 1e-5f) return;
    // At 3 m/s and a frame of 0.02 s the loss is 0.12, so the factor is 2.88 / 3 = 0.96. The lower
    // limit of zero keeps a slow body from being driven backwards.
    const float next = std::max(0.0f, s - GROUND_BRAKE * eng::Time::deltaTime());
    scaleFlatVelocity(o, next / s);
}

void turnWithVelocity(eng::Object& o, float t, float maxDegrees) {
    const Vec3 h = ai::flat(velocity(o));
    if (h.sqrMagnitude() < 1e-8f) return;
    eng::Transform& tr = o.transform();
    const eng::Quat want = eng::Quat::lookRotation(h.normalized());
    tr.setRotation(t >= 0 ? eng::Quat::slerp(tr.rotation(), want, std::min(1.0f, t))
                          : eng::Quat::rotateTowards(tr.rotation(), want, maxDegrees));
}

void setLayer(eng::Object& o, const std::string& layer) {
    const int l = eng::Physics::nameToLayer(layer);
    if (l >= 0) o.layer = l;
}

bool isBump(const eng::Object& self, const eng::Collision& c) {
    if (c.contacts.empty()) return false;
    const APlayer* body = self.getComponent<APlayer>();
    // Without an APlayer there is no ground layer to compare with, so any contact counts.
    return !body || c.object().layer != body->groundLayer;
}

Vec3 flatUnit(float x, float z) {
    const Vec3 v(x, 0, z);
    // A vector too short to normalize gives negative z instead.
    return v.sqrMagnitude() > 1e-12f ? v.normalized() : Vec3(0, 0, -1);
}

}  // namespace react
