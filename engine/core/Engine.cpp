#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/EngineRun.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
Engine* g_engine = nullptr;
// Never reset, so the count tells one engine from the next in the same process.
uint64_t g_engineRuns = 0;
}  // namespace

// ---------------------------------------------------------------- scenes

std::map<std::string, SceneManager::Builder>& SceneManager::registry() {
    // A static inside the function is built on first use, so scenes can be registered during
    // static initialisation too.
    static std::map<std::string, Builder> r;
    return r;
}

void SceneManager::registerScene(const std::string& name, Builder b) {
    registry()[name] = std::move(b);
}

bool SceneManager::hasScene(const std::string& name) {
    return registry().count(name) > 0;
}

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error(cat("scene '", name, "' is not registered"));
        return;
    }
    pending_ = name;
}

// ---------------------------------------------------------------- engine

Engine::Engine() : routines_(std::make_unique<RoutineScheduler>()), tweens_(std::make_unique<Tweens>()) {
    fixedUpdates_.lacks = Component::kLacksFixedUpdate;
    updates_.lacks = Component::kLacksUpdate;
    lateUpdates_.lacks = Component::kLacksLateUpdate;
    if (g_engine) {
        std::fprintf(stderr, "two engines at once\n");
        std::abort();
    }
    g_engine = this;
    ++g_engineRuns;
    SceneEpochs::activityChanged();
    SceneEpochs::componentsChanged();
    // Time is static state, so a new engine has to clear what the last one left.
    Time::s_ = Time::State{};
}

uint64_t engineRunNumber() {
    return g_engineRuns;
}

Engine::~Engine() {
    // Objects go first, while routines, tweens and systems still exist, because onDisable and
    // onDestroy may reach them through get(). g_engine is cleared last for the same reason.
    destroyEverything();
    routines_->stopAll();
    tweens_->killAll();
    // Systems go in reverse order of addition.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        for (auto& [k, v] : systems_)
            if (v.get() == *it) {
                // The key stays with a null pointer, so a system destroyed later that looks this
                // one up gets null.
                v.reset();
                break;
            }
    }
    systems_.clear();
    g_engine = nullptr;
}

Engine& Engine::get() {
    if (!g_engine) {
        std::fprintf(stderr, "no engine\n");
        std::abort();
    }
    return *g_engine;
}

bool Engine::exists() {
    return g_engine != nullptr;
}

Object* Engine::newObject() {
    auto* o = new Object();
    o->made_ = ++objectsMade_;
    owned_.emplace_back(o);
    list_.push_back(o);
    SceneEpochs::structureChanged();
    return o;
}

void Engine::registerComponent(Component* c) {
    c->registered_ = ++componentsRegistered_;
    comps_.push_back(c);
    auto known = classLacks_.find(std::type_index(typeid(*c)));
    const uint16_t lacks = known == classLacks_.end() ? 0 : known->second;
    for (PhaseList* l : {&fixedUpdates_, &updates_, &lateUpdates_})
        if (!(lacks & l->lacks)) l->comps.push_back(c);
}

void Engine::forgetComponents(const std::vector<Component*>& gone) {
    if (gone.empty()) return;
    uint64_t first = UINT64_MAX;
    for (const Component* c : gone) first = std::min(first, c->registered_);
    auto forget = [&gone, first](std::vector<Component*>& v) {
        // Every list is in the order the components were added: those going lie at or after the
        // earliest of them (found by halving), and only that tail is looked through.
        auto from = std::lower_bound(v.begin(), v.end(), first,
                                     [](const Component* c, uint64_t n) { return c->registered_ < n; });
        v.erase(std::remove_if(from, v.end(),
                               [&gone](Component* c) { return std::binary_search(gone.begin(), gone.end(), c); }),
                v.end());
    };
    forget(comps_);
    for (PhaseList* l : {&fixedUpdates_, &updates_, &lateUpdates_}) forget(l->comps);
}

size_t Engine::componentCount() const {
    size_t n = 0;
    for (Component* c : comps_)
        if (c->alive()) ++n;
    return n;
}

void Engine::queueStartOf(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    // Held weakly, so a component destroyed while it waits is skipped by runStarts.
    startQueue_.push_back(Weak<Component>(c));
}

void Engine::queueDestroy(Object* o) {
    if (!o->alive()) return;
    o->markDestroyed();
    // The whole subtree goes; queue every node once.
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        if (!cur->destroyQueued_) {
            cur->destroyQueued_ = true;
            destroyObjects_.push_back(cur);
        }
        // Goes down through nodes that are already queued as well, since a child added to one
        // later may not be queued yet.
        for (Transform* ch : cur->transform_.children()) stack.push_back(&ch->object());
    }
}

void Engine::queueDestroy(Component* c) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
    destroyComps_.push_back(c);
}

template <class F>
void Engine::eachComponent(PhaseList& list, F&& f) {
    bool lacking = false;
    // Classes found lacking the callback in this pass.
    std::vector<std::type_index> learnt;
    // By index: a callback may add components (they join the end, and start next frame).
    for (size_t i = 0; i < list.comps.size(); ++i) {
        Component* c = list.comps[i];
        if (!c->started_ || !c->enabled_ || !c->enableCalled_ || !c->alive()) continue;  // cheap tests first
        if (!c->object_->activeInHierarchy()) continue;
        f(c);
        if (c->lacks_ & list.lacks) {
            lacking = true;
            const std::type_index cls(typeid(*c));
            uint16_t& known = classLacks_[cls];
            if (!(known & list.lacks)) learnt.push_back(cls);
            known |= list.lacks;
        }
    }
    // Every component of such a class leaves, not only those called: the others (the hidden parts of
    // a panel, the poses of a flip-book, added before their class was known) may never start, and
    // would be looked at every frame for good.
    if (lacking)
        std::erase_if(list.comps, [bit = list.lacks, &learnt](Component* c) {
            if (c->lacks_ & bit) return true;
            if (learnt.empty()) return false;
            return std::find(learnt.begin(), learnt.end(), std::type_index(typeid(*c))) != learnt.end();
        });
}

void Engine::runStarts() {
    std::vector<Weak<Component>> q;
    // Swapped out first, so whatever a start() call queues waits for the next runStarts.
    q.swap(startQueue_);
    for (auto& w : q) {
        Component* c = w.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again when it becomes active
        c->started_ = true;
        c->start();
    }
}

void Engine::runDelayedDestroys() {
    if (delayed_.empty()) return;
    std::vector<Delayed> keep;
    std::vector<Object*> due;
    for (auto& d : delayed_) {
        Object* o = d.obj.get();
        if (!o) continue;
        if (Time::timeD() >= d.due)
            due.push_back(o);
        else
            keep.push_back(d);
    }
    delayed_.swap(keep);
    for (Object* o : due) queueDestroy(o);
}

void Engine::flushDestroys() {
    if (destroyObjects_.empty() && destroyComps_.empty()) return;
    std::vector<Object*> deadObjects;
    bool any = true;
    // Callbacks may destroy more; repeat until nothing new is queued.
    while (any) {
        any = false;
        std::vector<Component*> comps;
        comps.swap(destroyComps_);
        std::vector<Object*> objs;
        objs.swap(destroyObjects_);
        auto finishComponent = [](Component* c) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->onDestroy();
            }
        };
        for (Component* c : comps) {
            any = true;
            finishComponent(c);
        }
        for (Object* o : objs) {
            any = true;
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (!c->destroyQueued_) {
                    c->destroyQueued_ = true;
                    finishComponent(c);
                }
            }
            deadObjects.push_back(o);
        }
        // A child made or re-parented under an object after its destroy was queued goes with it too;
        // left behind, it would keep pointing at the freed parent.
        for (Object* o : deadObjects)
            for (Transform* ch : o->transform_.children()) {
                Object* c = &ch->object();
                if (c->destroyQueued_) continue;
                c->markDestroyed();
                c->destroyQueued_ = true;
                destroyObjects_.push_back(c);
                any = true;
            }
        // Lone components on live objects are freed now, all of this round taken out of the lists in
        // one pass, found by address (a pass per component, or one that looked into every component
        // of the scene for a flag, walked the memory of the whole scene).
        std::vector<Component*> lone;
        for (Component* c : comps)
            if (!c->object_->destroyQueued_) lone.push_back(c);
        if (!lone.empty()) {
            std::sort(lone.begin(), lone.end());
            forgetComponents(lone);
            for (Component* c : comps) {
                Object* o = c->object_;
                if (o->destroyQueued_) continue;  // freed with its object
                std::erase_if(o->components_, [c](const std::unique_ptr<Component>& x) { return x.get() == c; });
                Object::countBelow(o->transform_.parent_, -1);
            }
        }
    }
    if (deadObjects.empty()) return;
    // Unlink from live parents, then free.
    std::vector<Component*> deadComponents;
    for (Object* o : deadObjects) {
        for (const auto& c : o->components_) deadComponents.push_back(c.get());
        Transform* p = o->transform_.parent_;
        if (p) {
            p->removeChild(&o->transform_);
            Object::countBelow(p, -(static_cast<int64_t>(o->components_.size()) + o->below_));
        }
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    SceneEpochs::activityChanged();
    SceneEpochs::componentsChanged();
    // Found by address (not by looking into every component of the scene for its object's flag).
    std::sort(deadComponents.begin(), deadComponents.end());
    forgetComponents(deadComponents);
    std::sort(deadObjects.begin(), deadObjects.end());
    auto dead = [&deadObjects](const Object* o) {
        return std::binary_search(deadObjects.begin(), deadObjects.end(), o);
    };
    // The objects are in the order they were made (owned_ as list_): those going lie at or after the
    // earliest of them, and only that tail is looked through.
    uint64_t first = UINT64_MAX;
    for (const Object* o : deadObjects) first = std::min(first, o->made_);
    const auto from =
        std::lower_bound(list_.begin(), list_.end(), first, [](const Object* o, uint64_t n) { return o->made_ < n; });
    const auto at = from - list_.begin();
    list_.erase(std::remove_if(from, list_.end(), dead), list_.end());
    owned_.erase(std::remove_if(owned_.begin() + at, owned_.end(),
                                [&dead](const std::unique_ptr<Object>& o) { return dead(o.get()); }),
                 owned_.end());
}

void Engine::destroyEverything() {
    for (Object* o : list_)
        if (o->alive() && !o->parent()) queueDestroy(o);
    flushDestroys();
    startQueue_.clear();
    delayed_.clear();
}

void Engine::setAppPaused(bool paused) {
    appPaused_ = paused;
    for (size_t i = 0; i < comps_.size(); ++i) {
        Component* c = comps_[i];
        // Disabled components are told as well, as long as they are alive and have been awoken.
        if (c->alive() && c->awoken_) c->onApplicationPause(paused);
    }
    for (System* s : order_) s->appPaused(paused);
}

void Engine::processSceneLoad() {
    if (scenes_.pending_.empty()) return;
    std::string name = scenes_.pending_;
    // Cleared before anything runs, so a loadScene call from a callback or the builder stays
    // pending for the next pass instead of being wiped.
    scenes_.pending_.clear();
    for (Object* o : list_)
        if (o->alive() && !o->parent() && !o->persistent_) queueDestroy(o);
    flushDestroys();
    routines_->stopOwner(nullptr);  // free-standing routines end with the scene
    tweens_->killUnowned();
    for (System* s : order_) s->sceneUnloaded();
    // Every scene starts its physics steps from the same point, whatever time the last one left over.
    fixedAccumulator_ = 0;
    Time::s_.sinceFixed = 0;
    // And its clock starts at 0: game code keeps times in floats, whose rounding would otherwise
    // depend on how long the game has run.
    Time::s_.sceneTime = 0;
    Time::s_.sceneFixedTime = 0;
    // Set before the builder runs, so the builder already reads the new scene's name.
    scenes_.active_ = name;
    auto it = SceneManager::registry().find(name);
    if (it != SceneManager::registry().end() && it->second) it->second();
    scenes_.sceneLoaded(name);
}

void Engine::frame(float realDelta) {
    Time::State& t = Time::s_;
    // A negative delta counts as 0, and a long stall is cut to maximumDeltaTime so game time does
    // not leap.
    float real = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    t.unscaledDelta = real;
    t.delta = real * t.timeScale;
    t.unscaledTime += real;
    t.time += t.delta;
    t.sceneTime += t.delta;
    ++t.frame;

    for (System* s : order_) s->earlyUpdate();
    runDelayedDestroys();
    runStarts();

    fixedAccumulator_ += t.delta;
    int steps = 0;
    const double fixed = t.fixedDelta;
    // The 1e-9 absorbs rounding, so a step is not put off by a hair. With a 0.02 s step, an
    // accumulated 0.05 s runs two steps and leaves 0.01 s for the next frame.
    while (fixedAccumulator_ >= fixed - 1e-9) {
        fixedAccumulator_ -= fixed;
        // At most 17 steps run in a frame; the 18th is refused and the time still owed is dropped,
        // not carried over.
        if (++steps > 17) {  // a stalled frame does not spiral
            fixedAccumulator_ = 0;
            break;
        }
        t.inFixed = true;
        t.fixedTime += fixed;
        t.sceneFixedTime += fixed;
        eachComponent(fixedUpdates_, [](Component* c) { c->fixedUpdate(); });
        for (System* s : order_) s->fixedStep(static_cast<float>(fixed));
        t.inFixed = false;
    }
    t.sinceFixed = fixedAccumulator_;

    eachComponent(updates_, [](Component* c) { c->update(); });
    routines_->tick(false);
    tweens_->tick();
    for (System* s : order_) s->update();
    eachComponent(lateUpdates_, [](Component* c) { c->lateUpdate(); });
    for (System* s : order_) s->lateUpdate();
    for (System* s : order_) s->render();
    routines_->tick(true);
    // Waits until the callback loops are over, since eachComponent walks raw pointers that a flush
    // would free.
    flushDestroys();
    for (System* s : order_) s->endFrame();
    Prefs::saveDue(Time::unscaledTimeD());
    // Comes last, so no loop over the old scene's components or the systems is still running when
    // the scene is replaced.
    processSceneLoad();
}

}  // namespace eng
