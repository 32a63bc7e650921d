#pragma once
// Components: behaviour attached to a scene object, driven by the engine's
// callbacks. See docs/architecture.md for the order in which they run.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace eng {

class Object;
class Transform;
class Collider;
struct Collision;

/** Base of every component. Override the callbacks you need. */
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    /** The object's name (handy in log lines). */
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    /** Turns the component's callbacks on or off (onEnable/onDisable run when the object is active). */
    void setEnabled(bool on);
    /** Enabled, alive, and its object active in the hierarchy. */
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    /** Destroys this component at the end of the frame (it reads as gone at once). */
    void destroy();

    // Resumable per-frame routines owned by this component. They stop when the
    // component is destroyed or its object becomes inactive.
    RoutineHandle startRoutine(Routine r);
    void stopRoutine(const RoutineHandle& h);
    void stopAllRoutines();

    // Callbacks, in the order the engine calls them for one component. The empty per-frame and
    // physics callbacks here tell the engine that the component's class has none of its own: once
    // one has been called, the engine calls it no more. An override never calls them.
    virtual void awake() {}     ///< once, when added to an active object (or when it first becomes active)
    virtual void onEnable() {}  ///< after awake, and whenever enabled again
    virtual void start() {}     ///< once, at the start of the frame after it was added
    virtual void fixedUpdate() { lacks_ |= kLacksFixedUpdate; }  ///< every physics step (0.02 s of game time)
    virtual void update() { lacks_ |= kLacksUpdate; }            ///< every frame
    virtual void lateUpdate() { lacks_ |= kLacksLateUpdate; }  ///< every frame, after all updates, routines and tweens
    virtual void onDisable() {}
    virtual void onDestroy() {}  ///< once, at the end of the frame it was destroyed in
    virtual void onApplicationPause(bool paused) { (void)paused; }

    // Physics notifications (delivered after the physics step that caused them).
    virtual void onCollisionEnter(const Collision&) { lacks_ |= kLacksCollisionEnter; }
    virtual void onCollisionStay(const Collision&) { lacks_ |= kLacksCollisionStay; }
    virtual void onCollisionExit(const Collision&) { lacks_ |= kLacksCollisionExit; }
    virtual void onTriggerEnter(Collider&) { lacks_ |= kLacksTriggerEnter; }
    virtual void onTriggerStay(Collider&) { lacks_ |= kLacksTriggerStay; }
    virtual void onTriggerExit(Collider&) { lacks_ |= kLacksTriggerExit; }

    /** The callbacks whose empty Component version has been called on this component (its class
     *  has none of its own), as kLacks* bits. */
    static constexpr uint16_t kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4, kLacksCollisionEnter = 8,
                              kLacksCollisionStay = 16, kLacksCollisionExit = 32, kLacksTriggerEnter = 64,
                              kLacksTriggerStay = 128, kLacksTriggerExit = 256;
    bool lacks(uint16_t callbacks) const { return (lacks_ & callbacks) != 0; }

private:
    friend class Object;
    friend class Engine;
    friend class RoutineScheduler;
    Object* object_ = nullptr;
    /** Routines it owns that have not ended (kept by the scheduler, so stopping the routines of a
     *  component that has none, as every deactivation does, looks at none). */
    uint32_t routines_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  ///< onEnable ran and onDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    uint16_t lacks_ = 0;
    uint64_t registered_ = 0;  ///< its number in the engine's order of components added
};

}  // namespace eng

#include "engine/core/Object.h"

namespace eng {
template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return object_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return object_->getComponentInParent<T>();
}
}  // namespace eng
