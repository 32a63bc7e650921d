#pragma once
// Position, rotation and scale of a scene object within its parent, and the
// parent/children tree. Child order is sibling order (the UI draws in it).

#include "engine/math/Mat4.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Object;

/** Whether a translation or rotation is given in world or local axes. */
enum class Space { World, Self };

/** The transform of one scene object. Owned by the object. */
class Transform {
public:
    explicit Transform(Object* owner) : object_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *object_; }

    // Local values (relative to the parent).
    const Vec3& localPosition() const { return localPos_; }
    const Quat& localRotation() const { return localRot_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return localRot_.eulerAngles(); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(Quat::euler(e)); }

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vec3& e) { setRotation(Quat::euler(e)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    /** Turns the object so its forward is dir (ignored for a zero dir). */
    void setForward(const Vec3& dir);

    const Mat4& localToWorldMatrix() const;
    /** Moves whenever the world pose may have changed since it was last read (a change of this
     *  transform's values, of a parent's, or of the parent): a pose read at one count is still the
     *  pose while the count is the same. A setter given the value the transform already has changes
     *  nothing, this count included. */
    uint32_t poseChanges() const { return poseChanges_; }
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vec3 transformPoint(const Vec3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
    Vec3 inverseTransformPoint(const Vec3& p) const;
    /** Rotates a direction into world space (no scale). */
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const { return Quat::inverse(rotation()) * d; }
    /** Rotates and scales a vector into world space. */
    Vec3 transformVector(const Vec3& v) const { return localToWorldMatrix().multiplyVector(v); }
    Vec3 inverseTransformVector(const Vec3& v) const;

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDeg, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /** Points forward at target; no change when target is the object's own position. */
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3::up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /** Re-parents; with worldPositionStays the world pose is kept. Null makes it a root. */
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    /** The descendant at a path of child names such as "Panel/btns/okBtn", or null. */
    Transform* find(const std::string& path) const;
    /** Depth-first search of all descendants for a name. */
    Transform* findDeep(const std::string& name) const;
    bool isChildOf(const Transform* ancestor) const;
    Transform* root();
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    void detachChildren();

private:
    friend class Object;
    friend class Engine;
    void markDirty();
    void updateWorld() const;
    void removeChild(Transform* c);

    // What marking a subtree and reading a root touch comes first, together (most often on one cache
    // line with the object's layer): the walk down, the count, the local pose; the matrix last.
    Object* object_;
    Transform* parent_ = nullptr;
    mutable bool dirty_ = true;
    uint32_t poseChanges_ = 0;
    std::vector<Transform*> children_;
    Vec3 localPos_;
    Quat localRot_;
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable Quat worldRot_;
};

}  // namespace eng
