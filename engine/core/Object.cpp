/*
 * Keeps the scene tree's active state, component callbacks and destruction in step. Each object
 * caches whether it is active in the hierarchy, and the shared epoch counters make that cache
 * stale, so they must move before the state is read again. Activation changes walk down the tree
 * and call awake, onEnable and onDisable, while destruction first marks a subtree dead and leaves
 * the freeing to the engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

Object::Object() : transform_(this) {}

Object::~Object() = default;

Object* Object::create(const std::string& name, Object* parent) {
    Object* o = Engine::get().newObject();
    o->name = name;
    if (parent) o->transform_.setParent(&parent->transform_, false);
    return o;
}

void Object::destroy(Object* obj, float delay) {
    if (!obj || !obj->alive()) return;
    if (delay > 0.0f) {
        // The weak handle reads as empty if the object is destroyed by other means before the
        // delay is over.
        Engine::get().delayed_.push_back({Weak<Object>(obj), Time::timeD() + delay});
        return;
    }
    Engine::get().queueDestroy(obj);
}

void Object::destroy(Component* c) {
    if (c) c->destroy();
}

Object* Object::findByName(const std::string& n) {
    for (Object* o : Engine::get().objects())
        if (o->alive() && o->name == n && o->activeInHierarchy()) return o;
    return nullptr;
}

Object* Object::findWithTag(const std::string& t) {
    for (Object* o : Engine::get().objects())
        if (o->alive() && o->tag == t && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<Object*> Object::findAllWithTag(const std::string& t) {
    std::vector<Object*> out;
    for (Object* o : Engine::get().objects())
        if (o->alive() && o->tag == t && o->activeInHierarchy()) out.push_back(o);
    return out;
}

Object* Object::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

// Asking the parent fills the caches of stale ancestors too, so siblings asked next stop at the
// parent. An object's epoch starts at 0 and the counter at 1, so the first ask always computes.
bool Object::computeActiveInHierarchy() const {
    const Object* p = parent();
    const bool on = activeSelf_ && alive() && (!p || p->activeInHierarchy());
    activeCached_ = on;
    activeEpoch_ = SceneEpochs::activity;
    return on;
}

void Object::setActive(bool on) {
    if (activeSelf_ == on || !alive()) return;
    // Must be read before the flag changes. Under an inactive parent, setActive(true) gives was =
    // false and now = false, so no callbacks run.
    bool was = activeInHierarchy();
    activeSelf_ = on;
    SceneEpochs::activationChanged();
    bool now = activeInHierarchy();
    if (was != now) applyActive(now);
}

void Object::onParentChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (now != wasActive) applyActive(now);
}

void Object::applyActive(bool nowActive) {
    Engine& eng = Engine::get();
    // Index loop: callbacks may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->alive()) continue;
        if (nowActive) {
            // awake runs once in a component's life, even if it is disabled, and is put off until
            // its object first becomes active.
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            // Checked afresh because awake may have destroyed or disabled the component or
            // switched the object off. enableCalled_ pairs each onEnable with one onDisable.
            if (c->alive() && c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
                c->enableCalled_ = true;
                c->onEnable();
            }
            if (c->alive() && c->enabled_) eng.queueStartOf(c);
        } else {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            eng.routines().stopOwner(c);
        }
    }
    if (below_ == 0) return;  // only objects without components below: nobody to tell
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        Object& ch = transform_.children()[i]->object();
        // A child that is switched off itself was inactive before and stays so, hence its whole
        // branch is skipped.
        if (ch.activeSelf_ && ch.alive()) ch.applyActive(nowActive);
    }
}

// Starts at t itself, so callers pass the parent. For root/A/B, a component added to B raises the
// counts of A and root but not of B.
void Object::countBelow(Transform* t, int64_t n) {
    for (; t; t = t->parent_) t->object_->below_ += n;
}

void Object::dontDestroyOnLoad() {
    Object* r = &transform_.root()->object();
    r->persistent_ = true;
}

bool Object::persistent() const {
    const Object* r = this;
    while (r->parent()) r = r->parent();
    // Only the root's flag counts, so an object moved under another root takes on that root's
    // answer.
    return r->persistent_;
}

void Object::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    // Stored, counted and registered before awake runs, so awake can already find the component
    // through its object.
    components_.push_back(std::move(c));
    countBelow(transform_.parent_, 1);
    SceneEpochs::componentsChanged();
    Engine& eng = Engine::get();
    eng.registerComponent(raw);
    // A component added to a dead object is still owned by it, but is dead from the start and gets
    // no callbacks.
    if (!alive()) {
        raw->markDead();
        return;
    }
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->awake();
        // awake may itself have toggled the object, in which case applyActive has already called
        // onEnable.
        if (raw->alive() && raw->enabled_ && activeInHierarchy() && !raw->enableCalled_) {
            raw->enableCalled_ = true;
            raw->onEnable();
        }
        if (raw->alive() && raw->enabled_) eng.queueStartOf(raw);
    }
}

void Object::markDestroyed() {
    if (!alive()) return;
    // Marked before the walk down, so a repeated call returns at once. Components are only flagged
    // here and their routines stopped; their memory stays valid for code still running on them.
    markDead();
    SceneEpochs::activityChanged();
    SceneEpochs::componentsChanged();
    for (auto& c : components_)
        if (c->alive()) {
            c->markDead();
            Engine::get().routines().stopOwner(c.get());
        }
    for (Transform* ch : transform_.children()) ch->object().markDestroyed();
}

Object* Object::find(const std::string& p) const {
    Transform* t = transform_.find(p);
    return t ? &t->object() : nullptr;
}

Object* Object::child(int i) const {
    Transform* t = transform_.child(i);
    return t ? &t->object() : nullptr;
}

std::string Object::path() const {
    std::string out;
    for (const Object* o = this; o; o = o->parent()) out = "/" + o->name + out;
    return out;
}

}  // namespace eng
