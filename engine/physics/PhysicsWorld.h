#pragma once
// The physics system: a Bullet world stepped once per engine fixed step
// (0.02 s, so 50 steps per game second). Each step:
//   1. bring the world up to date: colliders and bodies enabled or disabled
//      since the last step, layer and kinematic changes, objects that code
//      moved (dynamic bodies are teleported, kinematic ones swept);
//   2. apply drag, sweep fast Continuous bodies against solid colliders;
//   3. one Bullet step (stepSimulation(dt, 1, dt));
//   4. write dynamic bodies' poses back to their objects, cap angular speeds;
//   5. read the contacts: each touching pair once, then collision and trigger
//      enter / stay / exit notices to the components of both objects (and of
//      the body's object when the collider sits on a child). Colliders removed
//      while notices run leave the world at the end of the step.
// Interpolated bodies show a blended pose from the system's update until the
// next frame's first step, so updates and physics steps see the physics pose.

#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>

namespace eng {

class Collider;
class Rigidbody;
struct PhysicsWorldImpl;

/** The engine's physics subsystem. */
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /** The running engine's world, or null when the engine has none. */
    static PhysicsWorld* current();

    void earlyUpdate() override;
    void fixedStep(float dt) override;
    void update() override;
    void sceneUnloaded() override;

    /** Steps taken since the world was made. */
    uint64_t stepCount() const;
    /** Bodies and colliders in the world (after the last step's update). */
    int bodyCount() const;
    int colliderCount() const;
    /** Brings the world up to date now (queries do this themselves). */
    void sync();

    PhysicsWorldImpl& impl() { return *impl_; }

private:
    friend class Collider;
    friend class Rigidbody;
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace eng
