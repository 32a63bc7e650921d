#pragma once
// The engine: owns the scene objects, runs the frame, loads scenes. One
// Engine exists at a time (the app's, or a test's).

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;
class Component;
class Tweens;

/** A subsystem hooked into the frame (physics, audio, UI, renderer). */
class System {
public:
    virtual ~System() = default;
    virtual void earlyUpdate() {}                   ///< after input, before starts (UI pointer events)
    virtual void fixedStep(float dt) { (void)dt; }  ///< after the components' fixedUpdate of one step
    virtual void update() {}                        ///< after components, routines and tweens
    virtual void lateUpdate() {}                    ///< after the components' lateUpdate (layout)
    virtual void render() {}                        ///< draw the frame
    virtual void endFrame() {}                      ///< after end-of-frame routines and destroys
    virtual void sceneUnloaded() {}                 ///< the old scene's objects are gone
    virtual void appPaused(bool paused) { (void)paused; }
};

/** The named scenes and the loading of one by name. */
class SceneManager {
public:
    using Builder = std::function<void()>;
    /** Registers a scene builder; it creates the scene's objects when the scene loads. */
    static void registerScene(const std::string& name, Builder b);
    static bool hasScene(const std::string& name);

    /** Replaces the current scene at the end of this frame (the last request of a frame wins). */
    void loadScene(const std::string& name);
    const std::string& activeSceneName() const { return active_; }
    bool loadPending() const { return !pending_.empty(); }
    /** Fired after a scene's objects are built, with the scene name. */
    Event<const std::string&> sceneLoaded;

private:
    friend class Engine;
    static std::map<std::string, Builder>& registry();
    std::string active_;
    std::string pending_;
};

/** The engine instance. */
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static bool exists();

    /** Runs one frame of realDelta seconds (see docs/architecture.md for the order). */
    void frame(float realDelta);
    /** The app went to the background (true) or came back (false). */
    void setAppPaused(bool paused);
    bool appPaused() const { return appPaused_; }

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    Tweens& tweens() { return *tweens_; }

    template <class T>
    T* system() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T* addSystem(std::unique_ptr<T> s) {
        T* raw = s.get();
        order_.push_back(raw);
        systems_[std::type_index(typeid(T))] = std::move(s);
        return raw;
    }

    /** Every object in creation order; those destroyed this frame are still listed (alive() false). */
    const std::vector<Object*>& objects() const { return list_; }
    /** Number of live components. */
    size_t componentCount() const;

    /** Loads a requested scene now instead of at the end of the frame (start-up and tests). */
    void processPendingSceneLoad() { processSceneLoad(); }
    /** Runs the end-of-frame destroys now (scene loads and teardown use it). */
    void flushDestroys();
    /** Destroys every object, persistent ones too (teardown). */
    void destroyEverything();

private:
    friend class Object;
    friend class Component;
    Object* newObject();
    void registerComponent(Component* c);
    void queueDestroy(Object* o);
    void queueDestroy(Component* c);
    void queueStartOf(Component* c);
    void runStarts();
    void runDelayedDestroys();
    void processSceneLoad();
    /** The components that may have one per-frame callback (fixedUpdate, update or lateUpdate) of
     *  their own, in the order they were added: a new component joins unless its class is already
     *  known to lack it, and once a class turns out to lack it (a call reached Component's empty
     *  default) every component of that class leaves, the class remembered as lacking it. Components
     *  that never start (the hidden poses of a flip-book, the parts of a hidden panel) so never sit
     *  in a list they have nothing to do in, whether they were added before or after their class was
     *  known. */
    struct PhaseList {
        std::vector<Component*> comps;
        uint16_t lacks = 0;  ///< the Component::kLacks* bit of the callback
    };
    /** Calls f on every component of the list that is started, enabled and active, in order. */
    template <class F>
    void eachComponent(PhaseList& list, F&& f);
    /** Takes components (sorted by address) out of every list of components. */
    void forgetComponents(const std::vector<Component*>& gone);

    SceneManager scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> order_;
    /** The objects in the order they were made (the same order in both), and every component in
     *  the order it was added: each carries its number in that order, so a destroy finds where the
     *  ones it takes out begin without a look at every entry before. */
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> list_;
    std::vector<Component*> comps_;
    uint64_t objectsMade_ = 0, componentsRegistered_ = 0;
    PhaseList fixedUpdates_, updates_, lateUpdates_;
    /** The per-frame callbacks (kLacks* bits of the three lists) each component class is known to
     *  lack, learnt from its first instance that was called. */
    std::unordered_map<std::type_index, uint16_t> classLacks_;
    std::vector<Weak<Component>> startQueue_;
    std::vector<Object*> destroyObjects_;
    std::vector<Component*> destroyComps_;
    struct Delayed {
        Weak<Object> obj;
        double due;
    };
    std::vector<Delayed> delayed_;
    double fixedAccumulator_ = 0;
    bool appPaused_ = false;
};

}  // namespace eng
