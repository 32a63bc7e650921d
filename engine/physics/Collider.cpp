/*
 * Collider setters store local-space values and flag the registered entry, so the physics world
 * rebuilds the shape later instead of at the call. Registration follows enable and disable, and
 * entry_ links a collider to its world record; while it is null, setters only change the stored
 * fields. The world sizes and bounds are computed from the object's current transform on each
 * call, so they can already differ from a shape still waiting for its rebuild.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace eng {

Object& Collision::object() const {
    return collider->object();
}
Transform& Collision::transform() const {
    return collider->transform();
}

Collider::~Collider() {
    if (entry_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().removeCollider(this);
}

void Collider::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addCollider(this);
}

void Collider::onDisable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().removeCollider(this);
}

void Collider::refresh() {
    if (entry_) entry_->shapeDirty = true;
}

void Collider::setTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    refresh();
}

void Collider::setMaterial(std::shared_ptr<PhysicMaterial> m) {
    material_ = std::move(m);
    // The entry holds a raw pointer that material_ keeps alive, so both must change together. The
    // shape is not marked dirty.
    if (entry_) entry_->material = material_.get();
}

void Collider::setCenter(const Vec3& c) {
    center_ = c;
    refresh();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The body recorded in the entry wins over the search through the parents.
    if (entry_ && entry_->attached) return entry_->attached->rb;
    // Not in a world yet, or scenery: the nearest body above. A registered collider keeps the answer
    // while the scene tree is unchanged (it is asked for every contact of the grass each step).
    if (entry_ && entry_->bodyAboveEpoch == SceneEpochs::structure) return entry_->bodyAbove;
    Rigidbody* found = nullptr;
    for (const Object* o = &object(); o && !found; o = o->parent()) found = o->getComponent<Rigidbody>();
    if (entry_) {
        // A null result is cached too; the epoch, not the pointer, tells whether the answer is
        // current.
        entry_->bodyAbove = found;
        entry_->bodyAboveEpoch = SceneEpochs::structure;
    }
    return found;
}

Vec3 Collider::absScale() const {
    Vec3 s = transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

/** World box of a local box (centre and half size) under the object's transform. */
static Bounds worldBox(const Transform& t, const Vec3& center, const Vec3& half) {
    const Mat4& m = t.localToWorldMatrix();
    Bounds b(m.multiplyPoint3x4(center), Vec3());
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the corner's signs: i = 5 (binary 101) gives +x, -y, +z.
        // All eight are needed because rotation can make any corner the outermost.
        Vec3 c = center + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        b.encapsulate(m.multiplyPoint3x4(c));
    }
    return b;
}

void SphereCollider::setRadius(float r) {
    radius_ = std::max(r, 0.0f);
    refresh();
}

float SphereCollider::worldRadius() const {
    Vec3 s = absScale();
    return radius() * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    return Bounds(transform().transformPoint(center()), Vec3(r, r, r) * 2.0f);
}

void BoxCollider::setSize(const Vec3& s) {
    size_ = Vec3::max(s, Vec3());
    refresh();
}

Bounds BoxCollider::bounds() const {
    return worldBox(transform(), center(), size_ * 0.5f);
}

void CapsuleCollider::setRadius(float r) {
    radius_ = std::max(r, 0.0f);
    refresh();
}

void CapsuleCollider::setHeight(float h) {
    height_ = std::max(h, 0.0f);
    refresh();
}

void CapsuleCollider::setDirection(Axis a) {
    axis_ = a;
    refresh();
}

float CapsuleCollider::worldRadius() const {
    Vec3 s = absScale();
    int a = static_cast<int>(axis_);
    float m = 0;
    // Only the two axes across the capsule widen it: radius 0.5 along Y with scale (2, 5, 3) gives
    // 1.5.
    for (int i = 0; i < 3; ++i)
        if (i != a) m = std::max(m, s[i]);
    return radius_ * m;
}

float CapsuleCollider::worldHeight() const {
    Vec3 s = absScale();
    // Never shorter than its two end caps, which keeps the half segment in bounds() from going
    // negative; at the limit the capsule is a ball.
    return std::max(height_ * s[static_cast<int>(axis_)], 2.0f * worldRadius());
}

Bounds CapsuleCollider::bounds() const {
    // The capsule's segment end points, widened by the radius in every world axis.
    const Transform& t = transform();
    float r = worldRadius();
    float half = worldHeight() * 0.5f - r;
    Vec3 axis;
    axis[static_cast<int>(axis_)] = 1.0f;
    Vec3 c = t.transformPoint(center());
    // Rotation alone, since half is already in world units and the full matrix would apply the
    // scale twice.
    Vec3 d = t.rotation() * axis * half;
    Bounds b(c + d, Vec3());
    b.encapsulate(c - d);
    b.extents += Vec3(r, r, r);
    return b;
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    refresh();
}

Bounds MeshCollider::bounds() const {
    // An empty mesh gives a zero-size box at the object's position; the code below reads
    // vertices_[0].
    if (vertices_.empty()) return Bounds(transform().position(), Vec3());
    const Mat4& m = transform().localToWorldMatrix();
    // Starts at a real vertex so that the box doesn't take in the object's origin needlessly.
    Bounds b(m.multiplyPoint3x4(vertices_[0]), Vec3());
    for (const Vec3& v : vertices_) b.encapsulate(m.multiplyPoint3x4(v));
    return b;
}

}  // namespace eng
