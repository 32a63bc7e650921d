/*
 * Keeps a component's enabled and alive state in step with its callbacks, and hands starts,
 * routines and destruction over to the engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::name() const {
    return object_->name;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!alive() || !awoken_ || !object_->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        // Set before the callback, so a setEnabled(false) made inside onEnable still gets its
        // matching onDisable.
        enableCalled_ = true;
        onEnable();
        if (alive()) Engine::get().queueStartOf(this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_->activeInHierarchy();
}

void Component::destroy() {
    if (!alive()) return;
    // Marking it dead first makes a second call return early; the last callbacks and the freeing
    // wait for flushDestroys.
    markDead();
    SceneEpochs::componentsChanged();
    Engine::get().routines().stopOwner(this);
    Engine::get().queueDestroy(this);
}

RoutineHandle Component::startRoutine(Routine r) {
    // A disabled component may still start routines if it is alive and its object active;
    // otherwise the caller gets an empty handle.
    if (!isActiveAndEnabled() && !(alive() && object_->activeInHierarchy())) return {};
    return Engine::get().routines().start(std::move(r), this);
}

void Component::stopRoutine(const RoutineHandle& h) {
    Engine::get().routines().stop(h.id());
}

void Component::stopAllRoutines() {
    Engine::get().routines().stopOwner(this);
}

}  // namespace eng
