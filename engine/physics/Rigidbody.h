#pragma once
// A body moved by the physics world. Its shape is every collider on its
// object and children (down to the next Rigidbody). Dynamic bodies are moved
// by the solver and write their pose back to the object after each step;
// kinematic ones follow their object and push dynamic ones.

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace eng {

struct PhysicsBodyEntry;

/** Axes a body may not move along or turn about. */
enum RigidbodyConstraints : unsigned {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/** How a force call changes the body. */
enum class ForceMode {
    Force,           ///< N, spread over the next step (mass matters)
    Acceleration,    ///< m/s², spread over the next step (mass ignored)
    Impulse,         ///< N·s, applied at once (mass matters)
    VelocityChange,  ///< m/s, applied at once (mass ignored)
};

/** Whether fast motion is swept against solid colliders so it cannot pass through them. */
enum class CollisionDetection { Discrete, Continuous };

/** A simulated body. */
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Settings.
    float mass() const { return mass_; }
    void setMass(float kg);
    /** Linear drag in 1/s: each step the velocity is divided by (1 + drag × dt). */
    float drag() const { return drag_; }
    void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
    /** Angular drag in 1/s, applied like drag. */
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    /** Switchable at any time; a body made dynamic keeps the velocity last set. */
    void setKinematic(bool on);
    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned c);
    bool freezeRotation() const { return (constraints_ & FreezeRotation) == FreezeRotation; }
    void setFreezeRotation(bool on);
    /** Largest angular speed in rad/s (7 unless set). */
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radPerSec);
    CollisionDetection collisionDetection() const { return ccd_; }
    void setCollisionDetection(CollisionDetection m) { ccd_ = m; }
    /** Shows the pose blended between the last two steps on frames that fall between steps. */
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool on) { interpolate_ = on; }

    // Motion.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    /** Radians per second about each world axis. */
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
    /** The physics pose (what the next step starts from). */
    Vec3 position() const;
    Quat rotation() const;
    /** Teleports the body and its object. */
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    /** Kinematic: the pose the body moves to during the next step (sweeping what it touches). */
    void movePosition(const Vec3& p);
    void moveRotation(const Quat& q);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    void clampAngular(Vec3& w) const;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool interpolate_ = false;
    unsigned constraints_ = FreezeNone;
    float maxAngularVelocity_ = 7.0f;
    CollisionDetection ccd_ = CollisionDetection::Discrete;
    // Values kept while the body is not in a world (before its first step).
    Vec3 velocity_, angularVelocity_;
    Vec3 pendingForce_, pendingTorque_;
    PhysicsBodyEntry* entry_ = nullptr;
};

}  // namespace eng
