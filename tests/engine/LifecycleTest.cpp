// Component callbacks, deferred destruction, scene loads and persistence.
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include <functional>
#include <gtest/gtest.h>

using namespace eng;

namespace {
std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void awake() override { g_calls.push_back(tag + ":awake"); }
    void onEnable() override { g_calls.push_back(tag + ":enable"); }
    void start() override { g_calls.push_back(tag + ":start"); }
    void update() override { g_calls.push_back(tag + ":update"); }
    void lateUpdate() override { g_calls.push_back(tag + ":late"); }
    void onDisable() override { g_calls.push_back(tag + ":disable"); }
    void onDestroy() override { g_calls.push_back(tag + ":destroy"); }
};

struct Spawner : Component {
    bool spawned = false;
    void update() override {
        if (!spawned) {
            spawned = true;
            object().addComponent<Recorder>("late");
        }
    }
};

struct Service : Component {
    static inline Weak<Service> instance;
    void awake() override { claimPersistentInstance(this, instance); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        SceneManager::registerScene("A", [] { Object::create("a-object")->addComponent<Recorder>("a"); });
        SceneManager::registerScene("B", [] {});
    }
    test::Harness h;
};
}  // namespace

TEST_F(Lifecycle, CallbacksRunInOrderAndDestroyIsDeferred) {
    Object* o = Object::create("o");
    o->addComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:awake", "r:enable"}));
    h.step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update", "r:late"}));
    g_calls.clear();
    Weak<Object> w(o);
    Object::destroy(o);
    EXPECT_FALSE(w);               // gone at once
    EXPECT_TRUE(g_calls.empty());  // callbacks at the end of the frame
    h.step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:disable", "r:destroy"}));
}

TEST_F(Lifecycle, ChildMadeUnderAnObjectAlreadyDestroyedGoesWithIt) {
    Object* parent = Object::create("p");
    Object::destroy(parent);
    Object* child = Object::create("c", parent);
    Object* moved = Object::create("m");
    moved->transform().setParent(&parent->transform(), false);
    Weak<Object> wc(child), wm(moved);
    h.step();
    EXPECT_FALSE(wc);
    EXPECT_FALSE(wm);
    EXPECT_EQ(Object::findByName("c"), nullptr);
    EXPECT_EQ(Object::findByName("m"), nullptr);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Object::create("o")->addComponent<Spawner>();
    h.step();  // spawner starts and updates; adds the recorder
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late:awake", "late:enable"}));
    h.step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"late:awake", "late:enable", "late:start", "late:update", "late:late"}));
}

namespace {
/** Records the per-frame callbacks of its own: all three, or those of the classes below. */
struct Phases : Component {
    std::string tag;
    explicit Phases(std::string t) : tag(std::move(t)) {}
    void fixedUpdate() override { g_calls.push_back(tag + ":fixed"); }
    void update() override { g_calls.push_back(tag + ":update"); }
    void lateUpdate() override { g_calls.push_back(tag + ":late"); }
};
struct OnlyUpdate : Component {
    void update() override { g_calls.push_back("u:update"); }
};
struct NoCallbacks : Component {};
/** A late update of its own under a class with none. */
struct LateUnderNone : NoCallbacks {
    void lateUpdate() override { g_calls.push_back("l:late"); }
};
}  // namespace

// The engine stops calling a component whose class has no callback of a phase; those left keep the
// order they were added in, whatever comes, goes or turns off and on between frames. Components of
// such a class that have not started yet (on a hidden object) leave with the others, and one of a
// class below it with a callback of its own does not.
TEST_F(Lifecycle, EveryPhaseRunsInTheOrderComponentsWereAdded) {
    auto* a = Object::create("a")->addComponent<Phases>("a");
    Object* none = Object::create("none");
    none->addComponent<NoCallbacks>();
    Object::create("u")->addComponent<OnlyUpdate>();
    Object::create("l")->addComponent<LateUnderNone>();
    Object* hidden = Object::create("hidden");
    hidden->setActive(false);
    hidden->addComponent<NoCallbacks>();
    hidden->addComponent<LateUnderNone>();
    const float dt = 0.021f;  // one physics step a frame for the frames below
    auto frame = [&] {
        g_calls.clear();
        h.step(1, dt);
        return g_calls;
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(frame(), (Calls{"a:fixed", "a:update", "u:update", "a:late", "l:late"}));
    EXPECT_EQ(frame(), (Calls{"a:fixed", "a:update", "u:update", "a:late", "l:late"}));
    Object::destroy(none);
    a->setEnabled(false);
    Object::create("e")->addComponent<Phases>("e");
    EXPECT_EQ(frame(), (Calls{"e:fixed", "u:update", "e:update", "l:late", "e:late"}));
    a->setEnabled(true);
    EXPECT_EQ(frame(), (Calls{"a:fixed", "e:fixed", "a:update", "u:update", "e:update", "a:late", "l:late", "e:late"}));
    hidden->setActive(true);
    EXPECT_EQ(frame(), (Calls{"a:fixed", "e:fixed", "a:update", "u:update", "e:update", "a:late", "l:late", "l:late",
                              "e:late"}));
}

// Destroys take out exactly what they destroy, wherever it stands in the order things were made
// (the first, the last, several apart, lone components, objects made after others went), and
// everything left keeps its order.
TEST_F(Lifecycle, DestroysLeaveTheRestInTheOrderItWasMade) {
    std::vector<Object*> objs;
    std::vector<Phases*> comps;
    auto make = [&](int i) {
        objs.push_back(Object::create("o" + std::to_string(i)));
        comps.push_back(objs.back()->addComponent<Phases>(std::to_string(i)));
    };
    for (int i = 0; i < 8; ++i) make(i);
    h.step();
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> destroy;
        Names left;
    } cases[] = {
        {"the last", [&] { Object::destroy(objs[7]); }, {"0", "1", "2", "3", "4", "5", "6"}},
        {"the first", [&] { Object::destroy(objs[0]); }, {"1", "2", "3", "4", "5", "6"}},
        {"two apart", [&] { Object::destroy(objs[2]), Object::destroy(objs[5]); }, {"1", "3", "4", "6"}},
        {"a lone component", [&] { comps[3]->destroy(); }, {"1", "4", "6"}},
        {"one made now and an older one",
         [&] {
             make(8);
             make(9);
             Object::destroy(objs[8]);
             Object::destroy(objs[1]);
         },
         {"4", "6", "9"}},
        {"a component and an object made before it", [&] { comps[9]->destroy(), Object::destroy(objs[4]); }, {"6"}},
    };
    for (const Case& c : cases) {
        c.destroy();
        g_calls.clear();
        h.step(2, 0.021f);  // destroyed at the end of the first frame; the second shows what is left
        Names updated;
        for (size_t i = g_calls.size() / 2; i < g_calls.size(); ++i)
            if (g_calls[i].ends_with(":update")) updated.push_back(g_calls[i].substr(0, g_calls[i].find(':')));
        EXPECT_EQ(updated, c.left) << c.what;
        Names named;
        for (Object* o : h.engine().objects())
            if (o->name.size() == 2 && o->name[0] == 'o' && !o->components().empty())
                named.push_back(o->name.substr(1));
        EXPECT_EQ(named, c.left) << c.what;
    }
}

TEST_F(Lifecycle, InactiveObjectsWaitForAwake) {
    Object* parent = Object::create("p");
    parent->setActive(false);
    Object* child = Object::create("c", parent);
    child->addComponent<Recorder>();
    h.step();
    EXPECT_TRUE(g_calls.empty());
    parent->setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:awake", "r:enable"}));
    h.step();
    EXPECT_EQ(g_calls.back(), "r:late");
}

TEST_F(Lifecycle, SceneLoadKeepsOnlyThePersistentFirstCopy) {
    h.loadScene("A");
    Object* s1 = Object::create("svc1");
    s1->addComponent<Service>();
    Object* s2 = Object::create("svc2");
    s2->addComponent<Service>();
    h.step();
    EXPECT_TRUE(s1->alive());
    EXPECT_EQ(Service::instance.get(), s1->getComponent<Service>());
    h.loadScene("B");
    EXPECT_EQ(Object::findByName("a-object"), nullptr);
    EXPECT_NE(Object::findByName("svc1"), nullptr);
    EXPECT_EQ(Object::findByName("svc2"), nullptr);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "B");
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    // Uneven frames: 0.013 + 0.031 + 0.007 + 0.049 = 0.1 s -> 5 steps of 0.02 s.
    struct Counter : Component {
        int n = 0;
        void fixedUpdate() override { ++n; }
    };
    auto* c = Object::create("c")->addComponent<Counter>();
    h.step();  // start
    int before = c->n;
    for (float dt : {0.013f, 0.031f, 0.007f, 0.049f}) h.step(1, dt);
    EXPECT_EQ(c->n - before, 5);
    Time::setTimeScale(0);
    h.step(10, 0.05f);
    EXPECT_EQ(c->n - before, 5);
    Time::setTimeScale(1);
}

TEST_F(Lifecycle, EverySceneStartsItsPhysicsStepsAfresh) {
    // Whatever time the last scene left short of a step, a new scene's first frames step alike.
    struct Counter : Component {
        int n = 0;
        void fixedUpdate() override { ++n; }
    };
    std::vector<int> firstFrames;
    for (float leftOver : {0.0f, 0.005f, 0.019f}) {
        SceneManager::registerScene("Counted", [] { Object::create("c")->addComponent<Counter>(); });
        h.step(1, 0.02f + leftOver);
        h.loadScene("Counted");
        auto* c = Object::findObjectOfType<Counter>();
        ASSERT_NE(c, nullptr);
        h.step(3, 1.0f / 60.0f);
        firstFrames.push_back(c->n);
    }
    EXPECT_EQ(firstFrames, std::vector<int>(3, firstFrames.front()));
}

TEST_F(Lifecycle, EverySceneStartsItsClockAtZero) {
    // However long the game ran before, a scene sees the same clock values frame by frame (times kept
    // in floats would round differently further from zero), while the engine's clock runs on.
    struct Clock : Component {
        std::vector<float> times, fixedTimes;
        void update() override { times.push_back(Time::time()); }
        void fixedUpdate() override { fixedTimes.push_back(Time::fixedTime()); }
    };
    SceneManager::registerScene("Timed", [] { Object::create("c")->addComponent<Clock>(); });
    std::vector<std::vector<float>> seen, seenFixed;
    double engineBefore = -1;
    for (float ranBefore : {0.0f, 7.3f, 1234.5f}) {
        h.loadScene("B");
        h.runFor(ranBefore, 0.1f);
        EXPECT_GT(Time::timeD(), engineBefore);
        engineBefore = Time::timeD();
        h.loadScene("Timed");
        EXPECT_EQ(Time::time(), 0.0f);
        h.step(40, 1.0f / 60.0f);
        auto* c = Object::findObjectOfType<Clock>();
        ASSERT_NE(c, nullptr);
        seen.push_back(c->times);
        seenFixed.push_back(c->fixedTimes);
    }
    EXPECT_NEAR(seen.front().back(), 40.0f / 60.0f, 1e-5f);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], seen.front());
        EXPECT_EQ(seenFixed[i], seenFixed.front());
    }
}

namespace {
struct Marker : Component {};
struct OtherMarker : Component {};

/** The answers worked out from scratch, walking the tree, to compare the kept ones against. */
bool walkedActive(const Object* o) {
    for (; o; o = o->parent())
        if (!o->activeSelf() || !o->alive()) return false;
    return true;
}
template <class T>
std::vector<T*> walkedFind(const std::vector<Object*>& all) {
    std::vector<T*> out;
    for (Object* o : all)
        if (walkedActive(o))
            for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
}
}  // namespace

// Activity and scene-wide searches are kept between changes: every kind of change must show at once.
TEST_F(Lifecycle, KeptActivityAndSearchesFollowEveryChange) {
    Object* root = Object::create("root");
    Object* mid = Object::create("mid", root);
    Object* leaf = Object::create("leaf", mid);
    Object* other = Object::create("other");
    Marker* m = leaf->addComponent<Marker>();
    std::vector<Object*> all{root, mid, leaf, other};
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        for (Object* o : all) {
            if (!o->alive()) continue;
            EXPECT_EQ(o->activeInHierarchy(), walkedActive(o)) << o->name;
        }
        EXPECT_EQ(Object::findObjectsOfType<Marker>(), walkedFind<Marker>(all));
        const auto first = walkedFind<Marker>(all);
        EXPECT_EQ(Object::findObjectOfType<Marker>(), first.empty() ? nullptr : first.front());
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"start", [] {}},
        {"root off", [&] { root->setActive(false); }},
        {"root on", [&] { root->setActive(true); }},
        {"mid off", [&] { mid->setActive(false); }},
        {"leaf moved out", [&] { leaf->transform().setParent(&other->transform()); }},
        {"other off", [&] { other->setActive(false); }},
        {"leaf back under the inactive mid", [&] { leaf->transform().setParent(&mid->transform()); }},
        {"mid on", [&] { mid->setActive(true); }},
        {"marker added on other", [&] { other->setActive(true), other->addComponent<Marker>(); }},
        {"unrelated component", [&] { root->addComponent<OtherMarker>(); }},
        {"leaf marker destroyed", [&] { Object::destroy(m); }},
        {"frame ends", [&] { h.step(); }},
        {"marker on new object",
         [&] { all.push_back(Object::create("late", root)), all.back()->addComponent<Marker>(); }},
        {"mid destroyed", [&] { Object::destroy(mid); }},
        {"frame ends again",
         [&] {
             h.step();
             std::erase_if(all, [&](Object* o) { return o == mid || o == leaf; });
         }},
        {"root destroyed", [&] { Object::destroy(root); }},
    };
    for (auto& [name, change] : steps) {
        check(name);  // asked before the change: the kept answers must not go stale
        change();
        check(name);
    }
}

// A switch of activity skips the walk below an object with no components beneath it: the count of
// components below must follow components added deep down, subtrees moved in and out, lone
// components and objects destroyed, so the components that are there always hear of it.
TEST_F(Lifecycle, ActivationReachesEveryComponentBelowWhateverMovedThere) {
    struct Switch : Component {
        bool on = false;
        void onEnable() override { on = true; }
        void onDisable() override { on = false; }
    };
    Object* root = Object::create("root");
    Object* mid = Object::create("mid", root);
    Object* leaf = Object::create("leaf", mid);
    Object* away = Object::create("away");
    Object* deep = Object::create("deep", away);
    std::vector<Weak<Switch>> all;  // freed ones read as gone
    auto add = [&](Object* o) { all.emplace_back(o->addComponent<Switch>()); };
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const Weak<Switch>& w : all) {
            if (Switch* s = w.get()) {
                EXPECT_EQ(s->on, walkedActive(&s->object())) << s->object().name;
            }
        }
    };
    Switch* lone = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"component three levels down", [&] { add(leaf); }},
        {"subtree with a component moved in", [&] { add(deep), away->transform().setParent(&mid->transform()); }},
        {"leaf's component destroyed, another on mid", [&] { Object::destroy(all[0].get()), add(mid); }},
        {"frame ends", [&] { h.step(); }},
        {"subtree moved out again", [&] { away->transform().setParent(nullptr); }},
        {"lone component on deep moved back under leaf",
         [&] {
             lone = deep->addComponent<Switch>(), all.emplace_back(lone),
             deep->transform().setParent(&leaf->transform());
         }},
        {"lone component destroyed", [&] { Object::destroy(lone), h.step(); }},
        {"mid destroyed",
         [&] {
             Object::destroy(mid);
             h.step();
         }},
        {"new component below a new child", [&] { add(Object::create("late", Object::create("kid", root))); }},
    };
    for (auto& [name, change] : steps) {
        change();
        check(name);
        root->setActive(false);
        check(name);
        root->setActive(true);
        check(name);
    }
}

// While an object is switched on, its children's callbacks already see the whole subtree active.
TEST_F(Lifecycle, ActivationIsSeenWholeFromInsideCallbacks) {
    struct Probe : Component {
        explicit Probe(Object* w) : watched(w) {}
        Object* watched;
        std::vector<bool> seen;
        void onEnable() override { seen.push_back(watched->activeInHierarchy()); }
        void onDisable() override { seen.push_back(watched->activeInHierarchy()); }
    };
    Object* root = Object::create("root");
    Object* a = Object::create("a", root);
    Object* b = Object::create("b", root);
    Probe* p = a->addComponent<Probe>(b);
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false, true}));
}

namespace {

struct Speaker {
    virtual ~Speaker() = default;
    virtual int volume() const { return 3; }
};
struct Radio : Component, Speaker {};
struct LoudRadio : Radio {
    int volume() const override { return 11; }
};

}  // namespace

// A component is found by its own class, a base class and a second base (the answer for each class is
// remembered after the first ask, so asking again, in any order, must give the same answers).
TEST_F(Lifecycle, ComponentsAreFoundByEveryClassTheyAreAndNoOther) {
    Object* o = Object::create("Set");
    o->addComponent<Service>();
    o->addComponent<LoudRadio>();
    o->addComponent<Radio>();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(o->getComponents<Radio>().size(), 2u) << "ask " << ask;
        EXPECT_EQ(o->getComponents<LoudRadio>().size(), 1u) << "ask " << ask;
        ASSERT_NE(o->getComponent<Speaker>(), nullptr) << "ask " << ask;
        EXPECT_EQ(o->getComponent<Speaker>()->volume(), 11) << "the first that is one, a cross-cast";
        EXPECT_EQ(o->getComponents<Speaker>().size(), 2u) << "ask " << ask;
        EXPECT_EQ(o->getComponents<Component>().size(), 3u) << "ask " << ask;
        EXPECT_EQ(o->getComponent<Recorder>(), nullptr) << "ask " << ask;
        EXPECT_NE(o->getComponent<Service>(), nullptr) << "ask " << ask;
    }
}
