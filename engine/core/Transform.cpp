#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
/** The same value to the bit (so -0 and 0 differ): setting it again changes no pose. */
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// A setter that leaves the value as it was changes nothing: the world pose and poseChanges stay
// (bodies are given the pose they already have every frame: steering facing where it faces, a
// shadow where it lies, the physics sync a body at rest).
void Transform::markDirty() {
    // A dirty transform's descendants are dirty too: a child is only cleaned
    // after its parent, so the walk can stop at the first dirty node.
    if (dirty_) {
        // A root's pose is read without cleaning it (position(), rotation()): each change of it
        // moves its count. A child's pose is only read by cleaning it and every node above it, so a
        // dirty child has not been read since its count last moved.
        if (!parent_) ++poseChanges_;
        return;
    }
    dirty_ = true;
    ++poseChanges_;
    for (Transform* c : children_) c->markDirty();
}

void Transform::updateWorld() const {
    if (!dirty_) return;
    Mat4 local = Mat4::trs(localPos_, localRot_, localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        worldRot_ = (parent_->rotation() * localRot_).normalized();
    } else {
        world_ = local;
        worldRot_ = localRot_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(const Vec3& p) {
    if (sameBits(localPos_, p)) return;
    localPos_ = p;
    markDirty();
}

void Transform::setLocalRotation(const Quat& q) {
    const Quat n = q.normalized();
    if (sameBits(localRot_, n)) return;
    localRot_ = n;
    markDirty();
}

void Transform::setLocalScale(const Vec3& s) {
    if (sameBits(localScale_, s)) return;
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    updateWorld();
    return world_;
}

// A root's world pose is its local one (updateWorld copies it into the matrix and the rotation as
// it is): read without building the matrix, which is then built only when someone needs it (a body
// whose pose is read and set several times between two draws builds it once).
Vec3 Transform::position() const {
    if (!parent_) return localPos_;
    const Mat4& m = localToWorldMatrix();
    return {m.m[12], m.m[13], m.m[14]};
}

Quat Transform::rotation() const {
    if (!parent_) return localRot_;
    updateWorld();
    return worldRot_;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->localScale_);
    return s;
}

void Transform::setPosition(const Vec3& p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
    const Quat local = parent_ ? (Quat::inverse(parent_->rotation()) * q).normalized() : q.normalized();
    if (sameBits(localRot_, local)) return;
    localRot_ = local;
    markDirty();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

void Transform::setForward(const Vec3& dir) {
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, Vec3::up()));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    return localToWorldMatrix().inverse().multiplyPoint3x4(p);
}

Vec3 Transform::inverseTransformVector(const Vec3& v) const {
    return localToWorldMatrix().inverse().multiplyVector(v);
}

void Transform::translate(const Vec3& d, Space space) {
    if (space == Space::World)
        setPosition(position() + d);
    else
        setPosition(position() + transformDirection(d));
}

void Transform::rotate(const Vec3& e, Space space) {
    Quat q = Quat::euler(e);
    if (space == Space::Self)
        setLocalRotation(localRot_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self)
        setLocalRotation(localRot_ * Quat::angleAxis(degrees, axis));
    else
        setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    Vec3 pos = position();
    setPosition(point + q * (pos - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, worldUp));
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && (p == this || p->isChildOf(this))) return;  // no cycles
    const bool wasActive = object_->activeInHierarchy();
    Vec3 wp;
    Quat wr;
    Vec3 ws;
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    // The components of this subtree move from the counts above the old parent to the new one's.
    const int64_t carried = static_cast<int64_t>(object_->components_.size()) + object_->below_;
    if (parent_) {
        parent_->removeChild(this);
        Object::countBelow(parent_, -carried);
    }
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        Object::countBelow(p, carried);
    }
    SceneEpochs::activityChanged();
    if (worldPositionStays) {
        Vec3 ps = p ? p->lossyScale() : Vec3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
        markDirty();
        setRotation(wr);
        setPosition(wp);
    } else {
        markDirty();
    }
    object_->onParentChanged(wasActive);
}

void Transform::removeChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

Transform* Transform::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

Transform* Transform::find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : cur->children_)
                if (c->object_->alive() && c->object_->name == part) {
                    next = c;
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::findDeep(const std::string& name) const {
    for (Transform* c : children_) {
        if (!c->object_->alive()) continue;
        if (c->object_->name == name) return c;
        if (Transform* r = c->findDeep(name)) return r;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform* a) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == a) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    SceneEpochs::structureChanged();  // the parent's child order (the UI draws in it)
}

void Transform::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::detachChildren() {
    auto copy = children_;
    for (Transform* c : copy) c->setParent(nullptr, true);
}

}  // namespace eng
