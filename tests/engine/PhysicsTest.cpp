// The physics bridge: bodies, colliders, materials, layers, notices, queries.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/** Counts the notices its object receives. */
struct Listener : Component {
    int enter = 0, stay = 0, exit = 0, tEnter = 0, tStay = 0, tExit = 0;
    std::vector<Collision> enters;
    std::vector<std::string> triggerNames;
    std::function<void(Collider&)> onTrigger;
    void onCollisionEnter(const Collision& c) override {
        ++enter;
        enters.push_back(c);
    }
    void onCollisionStay(const Collision&) override { ++stay; }
    void onCollisionExit(const Collision&) override { ++exit; }
    void onTriggerEnter(Collider& o) override {
        ++tEnter;
        triggerNames.push_back(o.object().name);
        if (onTrigger) onTrigger(o);
    }
    void onTriggerStay(Collider&) override { ++tStay; }
    void onTriggerExit(Collider&) override { ++tExit; }
};

/** Records the position seen in each physics step. */
struct StepProbe : Component {
    std::vector<Vec3> seen;
    void fixedUpdate() override { seen.push_back(transform().position()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::resetLayers();
        Physics::setGravity({0, -9.81f, 0});
        Physics::setBounceThreshold(2.0f);
    }
    void TearDown() override { Physics::resetLayers(); }

    Object* ground(float bounce = 0.0f) {
        Object* g = Object::create("ground");
        g->transform().setPosition({0, -0.5f, 0});
        auto* b = g->addComponent<BoxCollider>();
        b->setSize({100, 1, 100});
        b->setMaterial(PhysicMaterial::make(0.6f, bounce));
        return g;
    }
    Object* ball(Vec3 at, float radius = 0.11f, float bounce = 0.0f) {
        Object* o = Object::create("ball");
        o->transform().setPosition(at);
        auto* s = o->addComponent<SphereCollider>();
        s->setRadius(radius);
        s->setMaterial(PhysicMaterial::make(0.5f, bounce));
        o->addComponent<Rigidbody>()->setMass(0.43f);
        return o;
    }
    Object* trigger(const std::string& name, Vec3 at, Vec3 size) {
        Object* o = Object::create(name);
        o->transform().setPosition(at);
        auto* b = o->addComponent<BoxCollider>();
        b->setSize(size);
        b->setTrigger(true);
        return o;
    }
    test::Harness h;
};

TEST_F(PhysicsTest, FiftyStepsPerGameSecond) {
    ball({0, 5, 0});
    h.runFor(1.0f);
    EXPECT_EQ(PhysicsWorld::current()->stepCount(), 50u);
    Time::setTimeScale(0);
    h.runFor(0.5f);
    EXPECT_EQ(PhysicsWorld::current()->stepCount(), 50u);
    Time::setTimeScale(1);
}

TEST_F(PhysicsTest, FallingBodyFollowsGravityAndLandsOnce) {
    ground();
    Object* b = ball({0, 2, 0});
    auto* l = b->addComponent<Listener>();
    h.runFor(0.2f);
    // Semi-implicit Euler: after n steps y = 2 - g dt² n(n+1)/2.
    float y = b->transform().position().y;
    EXPECT_NEAR(y, 2.0f - 9.81f * 0.0004f * 10 * 11 / 2, 0.01f);
    h.runFor(1.5f);
    EXPECT_NEAR(b->transform().position().y, 0.11f, 0.02f);
    EXPECT_EQ(l->enter, 1);
    EXPECT_GT(l->stay, 10);
    EXPECT_EQ(l->exit, 0);
    ASSERT_FALSE(l->enters[0].contacts.empty());
    EXPECT_NEAR(l->enters[0].contacts[0].normal.y, 1.0f, 0.01f);  // away from the ground
    EXPECT_LT(l->enters[0].relativeVelocity.y, -5.0f);            // arrived falling fast
    EXPECT_EQ(l->enters[0].object().name, "ground");
}

// A ball resting on the ground with nobody listening for a while, then a listener: the world keeps
// who may hear a collider's contacts, and the newcomer must be heard all the same, whichever way it
// comes (added to the ball, to the ground, or switched on), as must its leaving.
TEST_F(PhysicsTest, AListenerThatArrivesDuringAContactHearsItStayAndEnd) {
    enum class Arrives { AddedToBall, AddedToGround, SwitchedOn };
    for (Arrives how : {Arrives::AddedToBall, Arrives::AddedToGround, Arrives::SwitchedOn}) {
        SCOPED_TRACE(static_cast<int>(how));
        Object* g = ground();
        Object* b = ball({0, 0.3f, 0});
        Listener* off = nullptr;
        if (how == Arrives::SwitchedOn) {
            off = b->addComponent<Listener>();
            off->setEnabled(false);
        }
        h.runFor(1.0f);  // landed and resting, nobody told
        Listener* l = how == Arrives::AddedToBall     ? b->addComponent<Listener>()
                      : how == Arrives::AddedToGround ? g->addComponent<Listener>()
                                                      : off;
        if (how == Arrives::SwitchedOn) off->setEnabled(true);
        EXPECT_EQ(l->enter + l->stay + l->exit, 0);
        h.runFor(0.2f);
        EXPECT_EQ(l->enter, 0);  // the contact began before anyone listened
        EXPECT_GE(l->stay, 9);
        b->transform().setPosition({0, 5, 0});
        h.step(2);
        EXPECT_EQ(l->exit, 1);
        Object::destroy(b);
        Object::destroy(g);
        h.step(1);
    }
}

TEST_F(PhysicsTest, BounceFollowsCombinedMaterial) {
    // Both surfaces 0.8 averaged: the ball comes back up to about 0.8² of its drop.
    ground(0.8f);
    Object* b = ball({0, 3.11f, 0}, 0.11f, 0.8f);
    float top = 0;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
        h.step();
        float y = b->transform().position().y;
        Vec3 v = b->getComponent<Rigidbody>()->velocity();
        if (v.y > 0) landed = true;
        if (landed) top = std::max(top, y - 0.11f);
    }
    EXPECT_NEAR(top, 3.0f * 0.64f, 0.25f);
}

TEST_F(PhysicsTest, CombineModes) {
    struct Case {
        PhysicCombine a, b;
        float expect;
    } cases[] = {
        {PhysicCombine::Average, PhysicCombine::Average, 0.5f},
        {PhysicCombine::Average, PhysicCombine::Minimum, 0.2f},
        {PhysicCombine::Multiply, PhysicCombine::Minimum, 0.16f},
        {PhysicCombine::Maximum, PhysicCombine::Multiply, 0.8f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PhysicMaterial::combine(0.2f, c.a, 0.8f, c.b), c.expect);
}

TEST_F(PhysicsTest, LayerMatrixLetsBodiesPass) {
    int ghost = Physics::defineLayer("ghost");
    EXPECT_EQ(Physics::defineLayer("ghost"), ghost);
    EXPECT_EQ(Physics::nameToLayer("ghost"), ghost);
    EXPECT_EQ(Physics::nameToLayer("nothing"), -1);
    ground();
    Object* b = ball({0, 1, 0});
    b->layer = ghost;
    Physics::ignoreLayerCollision(0, ghost);
    h.runFor(0.6f);
    EXPECT_LT(b->transform().position().y, -0.3f);
    // Collisions back on: a body moved to a colliding layer lands.
    Object* c = ball({3, 1, 0});
    c->layer = ghost;
    h.step();
    c->layer = 0;
    h.runFor(1.0f);
    EXPECT_NEAR(c->transform().position().y, 0.11f, 0.02f);
}

TEST_F(PhysicsTest, KinematicSwitchAndGravityPerBody) {
    Object* b = ball({0, 5, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setKinematic(true);
    h.runFor(0.5f);
    EXPECT_FLOAT_EQ(b->transform().position().y, 5.0f);
    // Kinematic bodies follow their object.
    b->transform().setPosition({1, 6, 0});
    h.step(2);
    EXPECT_FLOAT_EQ(rb->position().y, 6.0f);
    // Dynamic again: it resumes with the velocity set meanwhile.
    rb->setVelocity({2, 0, 0});
    rb->setKinematic(false);
    rb->setUseGravity(false);
    h.runFor(0.5f);
    EXPECT_NEAR(b->transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(b->transform().position().y, 6.0f, 1e-3f);
    rb->setUseGravity(true);
    h.runFor(0.2f);
    EXPECT_LT(rb->velocity().y, -1.0f);
    // Kinematic again (it was built dynamic): it follows its object once more and stays put.
    rb->setKinematic(true);
    b->transform().setPosition({-3, 8, 1});
    h.step(2);
    EXPECT_FLOAT_EQ(rb->position().y, 8.0f);
    EXPECT_FLOAT_EQ(rb->position().x, -3.0f);
    h.runFor(0.3f);
    EXPECT_FLOAT_EQ(b->transform().position().y, 8.0f);
}

TEST_F(PhysicsTest, RotationLocksAndAngularCap) {
    Object* b = ball({0, 5, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setAngularVelocity({0, 100, 0});
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 7.0f, 1e-4f);  // default cap
    rb->setMaxAngularVelocity(18);
    rb->setAngularVelocity({0, 30, 0});
    h.step();
    EXPECT_NEAR(rb->angularVelocity().y, 18.0f, 0.1f);
    // A frozen axis does not turn.
    Object* p = ball({3, 5, 0});
    auto* prb = p->getComponent<Rigidbody>();
    prb->setUseGravity(false);
    prb->setConstraints(FreezeRotationX | FreezeRotationZ);
    prb->setAngularVelocity({5, 2, 5});
    h.runFor(0.5f);
    Vec3 e = p->transform().eulerAngles();
    EXPECT_NEAR(std::fmod(e.x + 360.0f, 360.0f), 0.0f, 0.5f);
    EXPECT_GT(std::fabs(Mathf::deltaAngle(0, e.y)), 10.0f);
}

TEST_F(PhysicsTest, ImpulseAndTeleport) {
    Object* b = ball({0, 1, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    h.step();
    rb->addForce({0.43f * 10, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-4f);
    // Code that moves the object teleports the body; its speed stays.
    b->transform().setPosition({20, 1, 0});
    h.step(3);
    EXPECT_NEAR(b->transform().position().x, 20.0f + 10.0f * Time::fixedDeltaTime() * 2, 0.25f);
    EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-3f);
}

TEST_F(PhysicsTest, TriggersReportEnterStayExitForBodiesOnly) {
    Object* zone = trigger("zone", {0, 1, 5}, {2, 2, 2});
    auto* zl = zone->addComponent<Listener>();
    // A static collider inside a static trigger reports nothing.
    Object* post = Object::create("post");
    post->transform().setPosition({0, 1, 5});
    post->addComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    Object* b = ball({0, 1, 0});
    auto* bl = b->addComponent<Listener>();
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({0, 0, 5});
    h.runFor(1.0f);
    EXPECT_EQ(zl->tEnter, 1);
    ASSERT_EQ(bl->tEnter, 1);
    EXPECT_EQ(bl->triggerNames.front(), "zone");
    EXPECT_GT(zl->tStay, 0);
    rb->setVelocity({0, 0, 0});
    b->transform().setPosition({0, 1, 20});
    h.step(2);
    EXPECT_EQ(zl->tExit, 1);
    EXPECT_EQ(bl->tExit, 1);
    EXPECT_EQ(zl->triggerNames.size(), 1u);
}

TEST_F(PhysicsTest, TriggerOnChildOfKinematicBodyMovesWithIt) {
    Object* body = Object::create("player");
    auto* prb = body->addComponent<Rigidbody>();
    prb->setKinematic(true);
    body->addComponent<CapsuleCollider>()->setCenter({0, 1, 0});
    Object* trg = Object::create("chest", body);
    trg->transform().setLocalPosition({0, 1.3f, 0.3f});
    auto* tb = trg->addComponent<BoxCollider>();
    tb->setSize({0.6f, 0.4f, 0.4f});
    tb->setTrigger(true);
    auto* tl = trg->addComponent<Listener>();
    auto* rootL = body->addComponent<Listener>();
    Object* b = ball({5, 1.3f, 0.3f});
    b->getComponent<Rigidbody>()->setUseGravity(false);
    h.step(2);
    EXPECT_EQ(tl->tEnter, 0);
    body->transform().setPosition({5, 0, 0});
    h.step(3);
    EXPECT_EQ(tl->tEnter, 1);
    EXPECT_EQ(rootL->tEnter, 1);  // the body's object hears its child's trigger too
    EXPECT_EQ(tb->attachedRigidbody(), prb);
}

// The world keeps a still collider's pose and its body-above answer between steps: each must follow
// every way the scene can change them.
TEST_F(PhysicsTest, SceneryFollowsItsParentItsOwnMovesAndItsCentre) {
    Object* stand = Object::create("stand");
    Object* wall = Object::create("wall", stand);
    auto* box = wall->addComponent<BoxCollider>();
    box->setSize({8, 2, 1});
    auto hitZ = [&] {
        RaycastHit hit;
        h.step();
        return Physics::raycast({0, 1, -50}, {0, 0, 1}, &hit, 100) ? hit.point.z : -999.0f;
    };
    wall->transform().setLocalPosition({0, 1, 10});
    EXPECT_NEAR(hitZ(), 9.5f, 1e-3f);
    stand->transform().setPosition({0, 0, 5});  // only the parent moves
    EXPECT_NEAR(hitZ(), 14.5f, 1e-3f);
    EXPECT_NEAR(hitZ(), 14.5f, 1e-3f);  // and stays
    wall->transform().setLocalPosition({0, 1, 20});
    EXPECT_NEAR(hitZ(), 24.5f, 1e-3f);
    box->setCenter({0, 0, 2});
    EXPECT_NEAR(hitZ(), 26.5f, 1e-3f);

    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    Object* cart = Object::create("cart");
    auto* rb = cart->addComponent<Rigidbody>();
    rb->setKinematic(true);
    h.step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    stand->transform().setParent(&cart->transform());
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Object::destroy(rb);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, RemovalInsideNoticeIsSafe) {
    Object* zone = trigger("zone", {0, 1, 2}, {2, 2, 2});
    auto* zl = zone->addComponent<Listener>();
    Object* b = ball({0, 1, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({0, 0, 10});
    zl->onTrigger = [&](Collider& other) {
        other.object().setActive(false);
        zone->getComponent<BoxCollider>()->setEnabled(false);
    };
    h.runFor(0.5f);
    EXPECT_EQ(zl->tEnter, 1);
    EXPECT_EQ(zl->tStay, 0);
    EXPECT_EQ(zl->tExit, 0);
    Object::destroy(zone);
    h.step(2);
    EXPECT_EQ(PhysicsWorld::current()->colliderCount(), 0);
}

TEST_F(PhysicsTest, RaysAndSweepsByLayerMask) {
    int danger = Physics::defineLayer("danger");
    ground();
    Object* zone = trigger("zone", {0, 1, 10}, {8, 2, 1});
    zone->layer = danger;
    Object* wall = Object::create("wall");
    wall->transform().setPosition({0, 1, 20});
    wall->addComponent<BoxCollider>()->setSize({8, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 1}, &hit, 100, Physics::getMask({"danger"})));
    EXPECT_EQ(hit.collider->object().name, "zone");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 1}, &hit, 9.0f, Physics::getMask({"danger"})));
    ASSERT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 1}, &hit, 100, Physics::allLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->object().name, "wall");
    EXPECT_EQ(Physics::raycastAll({0, 1, 0}, {0, 0, 1}, 100).size(), 2u);
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 0}, &hit));
    // A body's collider on a child is hit and names its body.
    Object* p = Object::create("player");
    p->transform().setPosition({5, 0, 0});
    auto* prb = p->addComponent<Rigidbody>();
    prb->setKinematic(true);
    Object* torso = Object::create("torso", p);
    torso->transform().setLocalPosition({0, 1, 0});
    torso->addComponent<SphereCollider>()->setRadius(0.3f);
    ASSERT_TRUE(Physics::raycast({5, 1, -5}, {0, 0, 1}, &hit, 10));
    EXPECT_EQ(hit.collider->object().name, "torso");
    EXPECT_EQ(hit.rigidbody(), prb);
    // A sphere sweep stops one radius short.
    ASSERT_TRUE(Physics::sphereCast({0, 1, 15}, 0.5f, {0, 0, 1}, &hit, 10));
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.point.z, 19.5f, 0.02f);
}

TEST_F(PhysicsTest, ContinuousBallBouncesOffThinPost) {
    // A post 6 cm thick; the ball at 40 m/s moves 0.8 m a step.
    auto run = [&](CollisionDetection mode, float x) {
        Object* post = Object::create("post");
        post->transform().setPosition({x, 1, 10});
        post->addComponent<BoxCollider>()->setSize({2, 2, 0.06f});
        post->getComponent<BoxCollider>()->setMaterial(PhysicMaterial::make(0.3f, 0.7f));
        Object* b = ball({x, 1, 0.0f}, 0.11f, 0.7f);  // steps land at 9.6 and 10.4
        auto* rb = b->getComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setMass(0.012f);
        rb->setCollisionDetection(mode);
        rb->setVelocity({0, 0, 40});
        h.runFor(0.5f);
        return rb->velocity().z;
    };
    float vc = run(CollisionDetection::Continuous, 0);
    EXPECT_LT(vc, -20.0f);  // came back at 0.7 of its speed
    EXPECT_NEAR(vc, -28.0f, 2.0f);
    float vd = run(CollisionDetection::Discrete, 50);
    EXPECT_GT(vd, 39.0f);  // passed straight through
}

// The fast ball's sweep and the step keep to the layer matrix as it is when they run: a post on a
// layer the ball's passes through lets it by, and the same post stops it once the layers collide
// again (and lets it by once more when they are told to pass through again).
TEST_F(PhysicsTest, ContinuousBallPassesAPostOnALayerItsLayerIgnores) {
    const int glass = Physics::defineLayer("glass");
    Object* post = Object::create("post");
    post->layer = glass;
    post->transform().setPosition({0, 1, 10});
    post->addComponent<BoxCollider>()->setSize({2, 2, 0.06f});
    Object* b = ball({0, 1, 0}, 0.11f, 0.7f);
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setMass(0.012f);
    rb->setCollisionDetection(CollisionDetection::Continuous);
    struct Case {
        const char* what;
        bool ignore;
        bool passes;
    };
    const Case cases[] = {
        {"layers ignored", true, true}, {"layers collide again", false, false}, {"ignored once more", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics::ignoreLayerCollision(0, glass, c.ignore);
        b->transform().setPosition({0, 1, 0});
        rb->setVelocity({0, 0, 40});
        h.runFor(0.5f);
        if (c.passes) {
            EXPECT_GT(b->transform().position().z, 15.0f);
            EXPECT_GT(rb->velocity().z, 39.0f);
        } else {
            EXPECT_LT(b->transform().position().z, 10.0f);
            EXPECT_LT(rb->velocity().z, -5.0f);  // came back off the post
        }
    }
}

TEST_F(PhysicsTest, ContinuousBallStopsAtThinSurfacesWhateverItsSpin) {
    // A spinning body's world box grows as it turns (up to 1.7 times for a ball): the sweep must
    // still be the ball's own size, or it stops the ball too far in front of the surface for the
    // step to see a contact and the ball goes through on the next move.
    struct Case {
        const char* what;
        bool sheet;  ///< a one-sided mesh sheet (like a net), else a 6 cm box (like a post)
        float speed;
        Vec3 spin;
    };
    const Case cases[] = {
        {"box, no spin, 30 m/s", false, 30, {}},
        {"box, top and side spin, 30 m/s", false, 30, {8, 13, 0}},
        {"box, side spin, 45 m/s", false, 45, {0, 18, 0}},
        {"sheet, no spin, 20 m/s", true, 20, {}},
        {"sheet, top spin, 20 m/s", true, 20, {8, 0, 0}},
        {"sheet, top and side spin, 30 m/s", true, 30, {8, 13, 0}},
        {"sheet, spin on every axis, 45 m/s", true, 45, {6, 9, 12}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 10;  // each case on its own lane
        Object* wall = Object::create("wall");
        wall->transform().setPosition({x, 1, 10});
        if (c.sheet) {
            auto* m = wall->addComponent<MeshCollider>();
            m->setMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
            m->setMaterial(PhysicMaterial::make(0.8f, 0.0f));
        } else {
            wall->addComponent<BoxCollider>()->setSize({2, 2, 0.06f});
            wall->getComponent<BoxCollider>()->setMaterial(PhysicMaterial::make(0.3f, 0.7f));
        }
        Object* b = ball({x, 1, 0.0f}, 0.11f, 0.7f);
        auto* rb = b->getComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setMass(0.011f);
        rb->setMaxAngularVelocity(18);
        rb->setCollisionDetection(CollisionDetection::Continuous);
        rb->setVelocity({0, 0, c.speed});
        rb->setAngularVelocity(c.spin);
        float furthest = 0;
        for (int i = 0; i < 30; ++i) {
            h.step();
            furthest = std::max(furthest, rb->position().z);
        }
        EXPECT_LT(furthest, 10.0f - 0.1f) << "the ball passed the surface";
        EXPECT_LE(rb->velocity().z, 0.0f) << "the ball did not stop at the surface";
        Object::destroy(wall);
        Object::destroy(b);
        h.step();
    }
}

TEST_F(PhysicsTest, ContinuousBallOffTheGroundStopsAtASurfaceInTheSameStep) {
    // A fast low ball meets the grass part way through a step: the sweep stops it there and the step
    // bounces it, then moves it on by the rest of its motion, which must not carry it through a thin
    // surface just ahead (a low shot into the bottom of the net).
    ground(0.7f);
    const float speeds[] = {20, 30, 45};
    float x = 0;
    for (float speed : speeds) {
        SCOPED_TRACE(std::to_string(static_cast<int>(speed)) + " m/s");
        x += 10;
        const float stepRun = speed * 0.02f;
        // It falls 0.1 m a step and touches the grass 0.3 of the way into its sixth step.
        const float hitZ = stepRun * 5.3f, sheetZ = hitZ + 0.11f + 0.3f * stepRun;
        Object* wall = Object::create("sheet");
        wall->transform().setPosition({x, 1, sheetZ});
        auto* m = wall->addComponent<MeshCollider>();
        m->setMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
        m->setMaterial(PhysicMaterial::make(0.8f, 0.0f));
        Object* b = ball({x, 0.11f + 0.1f * 5.3f, 0}, 0.11f, 0.7f);
        auto* rb = b->getComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setMass(0.011f);
        rb->setCollisionDetection(CollisionDetection::Continuous);
        rb->setVelocity({0, -5, speed});
        float furthest = 0;
        for (int i = 0; i < 30; ++i) {
            h.step();
            furthest = std::max(furthest, rb->position().z);
        }
        EXPECT_LT(furthest, sheetZ - 0.1f) << "the ball passed the surface";
        Object::destroy(wall);
        Object::destroy(b);
        h.step();
    }
}

TEST_F(PhysicsTest, AnIgnoredPairPassesThroughUntilSetBack) {
    // A fast ball and a thin wall, and a ball resting inside a moving body: told to pass through, they
    // neither touch nor stop one another (the fast-ball sweep included); set back, they collide again.
    struct Case {
        const char* what;
        bool fast;  ///< a 30 m/s swept ball at a thin fixed wall, else a ball inside a pushing body
    } cases[] = {{"fast ball, thin wall", true}, {"ball inside a moving body", false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 10;
        Object* other = Object::create("other");
        Object* b = ball({x, 1, 0});
        auto* rb = b->getComponent<Rigidbody>();
        rb->setUseGravity(false);
        auto* heard = b->addComponent<Listener>();
        Rigidbody* orb = nullptr;
        if (c.fast) {
            other->transform().setPosition({x, 1, 5});
            other->addComponent<BoxCollider>()->setSize({2, 2, 0.06f});
            rb->setCollisionDetection(CollisionDetection::Continuous);
        } else {
            other->transform().setPosition({x, 1, 0.2f});
            other->addComponent<BoxCollider>()->setSize({0.4f, 0.6f, 0.4f});
            orb = other->addComponent<Rigidbody>();
            orb->setKinematic(true);
        }
        h.step();
        Collider& mine = *b->getComponent<Collider>();
        Collider& theirs = *other->getComponent<Collider>();
        auto run = [&](bool ignore) {
            Physics::ignoreCollision(mine, theirs, ignore);
            rb->setPosition({x, 1, 0});
            rb->setVelocity({0, 0, c.fast ? 30.0f : 0.0f});
            if (orb) orb->setPosition({x, 1, 0.2f});
            heard->enter = 0;
            for (int i = 0; i < 15; ++i) {
                if (orb) other->transform().setPosition(other->transform().position() + Vec3(0, 0, -0.02f));
                h.step();
            }
        };
        run(true);
        EXPECT_EQ(heard->enter, 0);
        if (c.fast) {
            EXPECT_GT(rb->position().z, 5.5f) << "the wall stopped it";
        } else {
            EXPECT_NEAR(rb->position().z, 0.0f, 1e-4f) << "the body pushed it";
        }
        run(false);
        EXPECT_GE(heard->enter, 1);
        if (c.fast) {
            EXPECT_LT(rb->position().z, 5.0f) << "it went through the wall";
        } else {
            EXPECT_LT(rb->position().z, -0.05f) << "the body did not push it";
        }
        Object::destroy(other);
        Object::destroy(b);
        h.step();
    }
}

TEST_F(PhysicsTest, NamingALayerDuringPlayChangesNothingInTheWorld) {
    // The close-up ball names its layer at the first kick of a run: the bodies under way (a ball
    // rolling on the grass, a kinematic body moved by code) must go on exactly as they would have.
    struct Run {
        Vec3 ballPos, ballVel, pushedPos;
        bool operator==(const Run&) const = default;
    };
    SceneManager::registerScene("Empty", [] {});
    auto run = [&](const char* newLayer) {
        h.loadScene("Empty");  // each run steps from the same point
        ground(0.0f);
        Object* b = ball({0, 0.11f, 0});
        auto* rb = b->getComponent<Rigidbody>();
        // A kinematic body walks into the ball and pushes it along.
        Object* p = Object::create("pusher");
        p->transform().setPosition({-0.35f, 0.3f, 0.02f});
        p->addComponent<BoxCollider>()->setSize({0.4f, 0.6f, 0.4f});
        auto* prb = p->addComponent<Rigidbody>();
        prb->setKinematic(true);
        for (int i = 0; i < 60; ++i) {
            if (newLayer && i == 30) Physics::defineLayer(newLayer);
            p->transform().setPosition(p->transform().position() + Vec3(0.01f, 0, 0));
            h.step();
        }
        return Run{rb->position(), rb->velocity(), p->transform().position()};
    };
    const Run plain = run(nullptr);
    EXPECT_EQ(run("lateLayer"), plain);
    EXPECT_EQ(run(nullptr), plain);
}

TEST_F(PhysicsTest, InterpolationShowsBlendButStepsSeePhysicsPose) {
    Object* b = ball({0, 1, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setInterpolate(true);
    auto* probe = b->addComponent<StepProbe>();
    h.step();
    rb->setVelocity({10, 0, 0});
    for (int i = 0; i < 30; ++i) h.step();
    // Every step saw a position on the 0.2 m grid of whole steps.
    for (size_t i = 1; i < probe->seen.size(); ++i) {
        float k = probe->seen[i].x / 0.2f;
        EXPECT_NEAR(k, std::round(k), 1e-3f) << i;
    }
    // The shown pose lies between the last two physics poses.
    float shown = b->transform().position().x;
    float phys = rb->position().x;
    EXPECT_LE(shown, phys + 1e-4f);
    EXPECT_GE(shown, phys - 0.2f - 1e-4f);
}

}  // namespace
