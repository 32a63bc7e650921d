#pragma once
// Scene objects: a name, an active flag, a layer, a tag, a transform and a
// list of components. Objects are owned by the engine; game code holds raw
// pointers within a frame and Weak<Object> across frames.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;

/** Change counters of the scene tree, for answers that are asked every frame but change rarely.
 *  `activity` moves whenever an object's active-in-hierarchy state may change (activation, a new
 *  parent, destruction); `structure` whenever the tree's shape may change (objects or components
 *  made or destroyed, a new parent, children changing order), but not on a mere activation, which
 *  a flip-book does for every frame it shows; `components` whenever a component is added or
 *  destroyed. A cached answer stays good while the counter it was taken at is unchanged: an answer
 *  that depends on which objects are active is kept against `activity`. */
struct SceneEpochs {
    static inline uint64_t activity = 1;
    static inline uint64_t structure = 1;
    /** Moves whenever a component is added or destroyed (an object's destruction destroys its own). */
    static inline uint64_t components = 1;
    /** An object's active flag changed: only activity. */
    static void activationChanged() { ++activity; }
    /** A change of activity that also changes the tree (a new parent, a destruction). */
    static void activityChanged() {
        ++activity;
        ++structure;
    }
    static void structureChanged() { ++structure; }
    static void componentsChanged() {
        ++components;
        ++structure;
    }
};

/** One object of the scene tree. Create with Object::create, never with new. */
class Object : public Lifetime {
public:
    /** A new active object in the current scene, optionally under a parent (local pose identity). */
    static Object* create(const std::string& name = "Object", Object* parent = nullptr);
    /** Destroys the object and its children at the end of this frame; they read as gone at once.
     *  With a delay, the destruction happens once that much game time has passed. */
    static void destroy(Object* obj, float delay = 0.0f);
    static void destroy(Component* c);
    /** First active, alive object of that name anywhere in the scene, or null. */
    static Object* findByName(const std::string& name);
    static Object* findWithTag(const std::string& tag);
    static std::vector<Object*> findAllWithTag(const std::string& tag);
    /** First alive component of type T on an active object, or null. */
    template <class T>
    static T* findObjectOfType();
    template <class T>
    static std::vector<T*> findObjectsOfType();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        if (activeEpoch_ == SceneEpochs::activity) return activeCached_;
        return computeActiveInHierarchy();
    }
    void setActive(bool on);

    /** Keeps this object's root (and so the whole tree) alive across scene loads. */
    void dontDestroyOnLoad();
    bool persistent() const;

    /** Adds a component; its awake (and onEnable) run inside this call when the object is active. */
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    /** The first alive component of type T, or null. */
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    T* getOrAddComponent();
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /** The descendant at a path such as "Panel/btns/okBtn", or null. */
    Object* find(const std::string& path) const;
    Object* child(int i) const;
    int childCount() const { return transform_.childCount(); }
    /** "/" followed by the names from the root down to this object, joined by "/". */
    std::string path() const;

    ~Object() override;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    Object();
    void attach(std::unique_ptr<Component> c);
    void onParentChanged(bool wasActive);
    void applyActive(bool nowActive);
    void markDestroyed();
    bool computeActiveInHierarchy() const;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;
    /** Adds n to the components-below count of t's object and of every object above it. */
    static void countBelow(Transform* t, int64_t n);

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    uint64_t made_ = 0;  ///< its number in the engine's order of objects made
    mutable bool activeCached_ = false;
    mutable uint64_t activeEpoch_ = 0;
    /** Components (not yet freed) on the objects below this one: with none, a change of activity
     *  has nobody below to tell (a flip-book pose's kit parts), so the walk down is skipped. */
    int64_t below_ = 0;
};

}  // namespace eng

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace eng {
template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
}
namespace detail {
/** dynamic_cast<T*>(c), with the answer for c's own class remembered per thread: a component that is
 *  no T is turned away by one look-up instead of a walk of its class's bases, which compares type
 *  names (the components of a scene are asked for by type many times a frame). */
template <class T>
T* componentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        thread_local std::unordered_map<const std::type_info*, bool> isT;
        const std::type_info* cls = &typeid(*c);
        auto it = isT.find(cls);
        if (it == isT.end()) it = isT.emplace(cls, dynamic_cast<T*>(c) != nullptr).first;
        return it->second ? dynamic_cast<T*>(c) : nullptr;
    }
}
}  // namespace detail
template <class T>
T* Object::getComponent() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = detail::componentAs<T>(c.get())) return t;
    return nullptr;
}
template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
    return out;
}
template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
        if (T* t = ch->object().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
}
template <class T>
void Object::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->object().collectInChildren<T>(out, includeInactive);
}
template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}
template <class T>
T* Object::getOrAddComponent() {
    if (T* t = getComponent<T>()) return t;
    return addComponent<T>();
}
namespace detail {
/** Every alive component of type T in scene order (objects in the order they were made, then their
 *  components in order), active or not; rebuilt only when components come or go. */
template <class T>
const std::vector<T*>& componentsOfType() {
    static uint64_t epoch = 0;
    static std::vector<T*> all;
    if (epoch == SceneEpochs::components) return all;
    all.clear();
    for (Object* o : Engine::get().objects())
        if (o->alive())
            for (T* t : o->getComponents<T>()) all.push_back(t);
    epoch = SceneEpochs::components;
    return all;
}
}  // namespace detail

template <class T>
T* Object::findObjectOfType() {
    // Asked every frame by some callers: the components of the type are kept until components come
    // or go, and only their objects' activity is looked at on each ask.
    for (T* t : detail::componentsOfType<T>())
        if (t->alive() && t->object().activeInHierarchy()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> Object::findObjectsOfType() {
    std::vector<T*> out;
    for (T* t : detail::componentsOfType<T>())
        if (t->alive() && t->object().activeInHierarchy()) out.push_back(t);
    return out;
}
}  // namespace eng
