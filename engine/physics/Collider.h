#pragma once
// Colliders: the shapes the physics world knows. A collider under a Rigidbody
// (on the same object or a child, with no nearer Rigidbody between) is part of
// that body; any other collider is static (it follows its object if code moves
// it). A trigger reports overlaps instead of pushing back.

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/physics/PhysicMaterial.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Rigidbody;
class Collider;
struct PhysicsColliderEntry;

/** One point of a contact, as seen from the object that receives the notice. */
struct ContactPoint {
    Vec3 point;            ///< world position (midway between the two surfaces)
    Vec3 normal;           ///< unit, pointing from the other collider towards this one
    float separation = 0;  ///< distance between the surfaces, negative when they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/** A contact between two solid colliders, given to onCollisionEnter/Stay/Exit. */
struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    Rigidbody* rigidbody = nullptr;  ///< the other collider's body, or null for a static one
    /** Velocity of this side minus the other's before the step that made the contact (m/s). */
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;  ///< empty in onCollisionExit
    /** The other collider's object. */
    Object& object() const;
    Transform& transform() const;
};

/** The shape kinds the world builds. */
enum class ColliderShape { Sphere, Box, Capsule, Mesh };

/** Base of every collider. */
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on);
    /** Shared material; null uses the world's default (friction 0.6, no bounce). */
    const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<PhysicMaterial> m);
    /** Offset of the shape's centre in the object's local space. */
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c);

    /** The body this collider belongs to, or null when static. */
    Rigidbody* attachedRigidbody() const;
    /** World-space axis-aligned box around the shape. */
    virtual Bounds bounds() const = 0;
    virtual ColliderShape shapeKind() const = 0;

    /** The shape changed (size, scale of its object): rebuild before the next step. */
    void refresh();

    void onEnable() override;
    void onDisable() override;

protected:
    Collider() = default;
    /** The object's scale with signs dropped. */
    Vec3 absScale() const;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    bool isTrigger_ = false;
    Vec3 center_;
    std::shared_ptr<PhysicMaterial> material_;
    PhysicsColliderEntry* entry_ = nullptr;
};

/** A ball-shaped collider. */
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    /** Radius in world units (times the largest scale). */
    float worldRadius() const;
    Bounds bounds() const override;
    ColliderShape shapeKind() const override { return ColliderShape::Sphere; }

private:
    float radius_ = 0.5f;
};

/** A box collider of a given full size. */
class BoxCollider : public Collider {
public:
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& s);
    Bounds bounds() const override;
    ColliderShape shapeKind() const override { return ColliderShape::Box; }

private:
    Vec3 size_{1, 1, 1};
};

/** A capsule: a cylinder with half-sphere ends; height is end to end. */
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis direction() const { return axis_; }
    void setRadius(float r);
    void setHeight(float h);
    void setDirection(Axis a);
    /** Radius and full height in world units. */
    float worldRadius() const;
    float worldHeight() const;
    Bounds bounds() const override;
    ColliderShape shapeKind() const override { return ColliderShape::Capsule; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Axis::Y;
};

/** A triangle mesh in the object's local space; for static scenery only (a
 *  mesh under a Rigidbody is ignored with a warning). Both faces collide. */
class MeshCollider : public Collider {
public:
    void setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    Bounds bounds() const override;
    ColliderShape shapeKind() const override { return ColliderShape::Mesh; }

private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace eng
