#pragma once
// Bullet-side records of the physics world. Included only by the .cpp files
// of engine/physics; nothing outside the engine sees Bullet.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Collider;
class Object;
struct PhysicMaterial;
class Rigidbody;
struct PhysicsBodyEntry;

/** Tags stored in btCollisionObject::getUserIndex(). */
enum : int { kPhysTagCollider = 1, kPhysTagBody = 2 };

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/** One registered collider. What each step reads of every collider (whether it is in the world,
 *  its layer, its pose count) and what a contact reads (the collider, its registration number, its
 *  body) comes first, on one cache line. */
struct PhysicsColliderEntry {
    Collider* col = nullptr;
    /** The collider's object (a component never changes objects): what each step reads of it (its
     *  layer, its transform's pose changes) without going through the collider. */
    Object* obj = nullptr;
    bool inWorld = false;
    bool shapeDirty = true;
    bool removed = false;
    bool trigger = false;
    int layer = 0;
    /** The pose below is the transform's at this count of its pose changes (poseKnown). */
    bool poseKnown = false;
    uint32_t poseChanges = 0;
    /** Own collision object: static solids and every trigger. */
    std::unique_ptr<btCollisionObject> object;
    /** Registration number: the order colliders were registered in (1, 2, ...). */
    uint64_t serial = 0;
    /** The body whose compound holds this (solid) collider, or null. */
    PhysicsBodyEntry* body = nullptr;
    /** The body the collider belongs to (solid or trigger), or null when static. */
    PhysicsBodyEntry* attached = nullptr;
    /** The collider's material (kept by Collider::setMaterial), read for every contact point. */
    const PhysicMaterial* material = nullptr;
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    btTransform pose = btTransform::getIdentity();
    /** Collider::attachedRigidbody's answer for a collider with no body here, kept at this count
     *  of SceneEpochs::structure. */
    Rigidbody* bodyAbove = nullptr;
    uint64_t bodyAboveEpoch = 0;
    /** PhysicsWorldImpl::heard's answer, kept at this count of SceneEpochs::structure and of the
     *  world's membership updates (0: none kept). */
    uint16_t hears = 0;
    uint64_t hearsEpoch = 0, hearsMembership = 0;
};

/** Reads a kinematic body's pose from its object. */
struct PhysicsMotionState : btMotionState {
    PhysicsBodyEntry* entry = nullptr;
    void getWorldTransform(btTransform& t) const override;
    void setWorldTransform(const btTransform&) override {}
};

/** One registered rigid body. What each step's first passes read of every body comes first. */
struct PhysicsBodyEntry {
    Rigidbody* rb = nullptr;
    /** The body's object (its layer and transform), as PhysicsColliderEntry::obj. */
    Object* obj = nullptr;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool rebuild = true;
    /** The body's motion was copied to the Rigidbody ahead of a rebuild. */
    bool stashed = false;
    bool removed = false;
    bool kinematic = false;
    bool gravityOn = true;
    /** Blended pose shown between steps, when showing one. */
    bool showing = false;
    int layer = 0;
    unsigned constraints = 0;
    Vec3 gravity;
    /** Pose last written to the object by the world (the physics pose). */
    Vec3 writtenPos;
    Quat writtenRot;
    /** Pose at the step before, for interpolation. */
    Vec3 prevPos;
    Quat prevRot;
    Vec3 shownPos;
    Quat shownRot;
    /** Velocity before the current step (relative velocities of contacts). */
    Vec3 preVel;
    std::vector<PhysicsColliderEntry*> children;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  ///< shape of a body without colliders
    PhysicsMotionState motion;
    /** Radius of the sphere a Continuous body is swept as (metres) and the sphere's centre in the
     *  body's frame: taken from the shape in its own frame when the body is built, so a turning body
     *  sweeps as the same sphere (its world box grows with the turn, up to 1.7 times for a ball). */
    float sweepRadius = 0;
    btVector3 sweepCentre{0, 0, 0};
    /** The sweep ran before this step, leaving the sphere's centre at sweptFrom. */
    bool swept = false;
    btVector3 sweptFrom{0, 0, 0};
};

}  // namespace eng
