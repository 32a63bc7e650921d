// One simulated second of the kick scene: 50 physics steps and 60 frames with
// the ball struck by the kick and in flight into the goal mouth (keeper, frame,
// net and ground contacts), 22 field players running about (each with its
// steering, body animation, ball trigger and shadow) and the keeper; beside it
// the same world stepped by Bullet alone. Goal: at most 5 ms of CPU per
// simulated second and at most 1.6 times Bullet's own second.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/FriendPlayerAI.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/Shoot.h"
#include "kickscene/scene/TouchToContinue.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace {
/** Runs its body to and fro between two points, as a state would. */
struct Shuttle : eng::Component {
    eng::Vec3 a, b;
    bool toB = true;
    void update() override {
        auto* m = getComponent<PlayerMove>();
        if (m && m->moveUpdate(toB ? b : a, 5.0f, 0.2f)) toB = !toB;
    }
};
/** CPU time of this thread, ms (the same clock for the game's second and Bullet's own). */
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/** Counts the collisions the ball begins (wall, keeper, post, net, ground, players). */
struct ContactCounter : eng::Component {
    int contacts = 0;
    void onCollisionEnter(const eng::Collision&) override { ++contacts; }
};

/** A copy of the game's Bullet world at one moment (its bodies, shapes, solver settings and pair
 *  rules), stepped by Bullet alone with the game's step size and substeps: no drag, sweeps, pose
 *  write-back or contact notices. The ball gets a plain 11 m/s² gravity in place of the ball model. */
class RawBulletCopy {
public:
    RawBulletCopy(eng::PhysicsWorldImpl& src, eng::Rigidbody* ball) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        world_->setGravity(src.world->getGravity());
        world_->getSolverInfo() = src.world->getSolverInfo();
        world_->getPairCache()->setOverlapFilterCallback(&filter_);
        btCollisionObjectArray& objs = src.world->getCollisionObjectArray();
        for (int i = 0; i < objs.size(); ++i) {
            btCollisionObject* o = objs[i];
            btCollisionShape* shape = clone(o->getCollisionShape());
            if (!shape) {
                error_ = "a collision shape of a kind the copy does not know";
                return;
            }
            filter_.sides.push_back(eng::PhysicsWorldImpl::sideOf(o));
            std::unique_ptr<btCollisionObject> c;
            if (btRigidBody* r = btRigidBody::upcast(o)) {
                const btScalar mass = r->getInvMass() > 0 ? 1 / r->getInvMass() : 0;
                btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, r->getLocalInertia());
                auto body = std::make_unique<btRigidBody>(info);
                body->setLinearFactor(r->getLinearFactor());
                body->setAngularFactor(r->getAngularFactor());
                body->setDamping(r->getLinearDamping(), r->getAngularDamping());
                body->setCcdMotionThreshold(r->getCcdMotionThreshold());
                body->setCcdSweptSphereRadius(r->getCcdSweptSphereRadius());
                const bool isBall = o->getUserIndex() == eng::kPhysTagBody &&
                                    static_cast<eng::PhysicsBodyEntry*>(o->getUserPointer())->rb == ball;
                if (isBall) ball_ = body.get();
                c = std::move(body);
            } else {
                c = std::make_unique<btCollisionObject>();
                c->setCollisionShape(shape);
            }
            c->setCollisionFlags(o->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            c->setFriction(o->getFriction());
            c->setRestitution(o->getRestitution());
            c->setRollingFriction(o->getRollingFriction());
            c->setActivationState(o->getActivationState());
            c->setUserIndex(static_cast<int>(filter_.sides.size() - 1));
            const btBroadphaseProxy* p = o->getBroadphaseHandle();
            const int group = p ? p->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
            const int mask = p ? p->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
            Snapshot s{c.get(),
                       o->getWorldTransform(),
                       o->getInterpolationLinearVelocity(),
                       o->getInterpolationAngularVelocity(),
                       {0, 0, 0}};
            if (btRigidBody* r = btRigidBody::upcast(o)) {
                s.lin = r->getLinearVelocity();
                s.ang = r->getAngularVelocity();
                s.gravity = c.get() == ball_ ? btVector3(0, -11, 0) : r->getGravity();
                world_->addRigidBody(btRigidBody::upcast(c.get()), group, mask);
            } else {
                world_->addCollisionObject(c.get(), group, mask);
            }
            snapshots_.push_back(s);
            objects_.push_back(std::move(c));
        }
        if (!ball_) error_ = "the ball's body is not in the world";
    }
    ~RawBulletCopy() {
        for (auto& o : objects_) world_->removeCollisionObject(o.get());
    }
    /** Why the copy cannot run, or null. */
    const char* error() const { return error_; }

    /** One simulated second (50 steps of 0.02 s, one substep each) from the copied moment; returns
     *  the contacts the ball began. */
    int second() {
        for (const Snapshot& s : snapshots_) {
            s.object->setWorldTransform(s.pose);
            s.object->setInterpolationWorldTransform(s.pose);
            if (btRigidBody* r = btRigidBody::upcast(s.object)) {
                r->setLinearVelocity(s.lin);
                r->setAngularVelocity(s.ang);
                r->setGravity(s.gravity);
                r->clearForces();
                if (r->getMotionState() == nullptr) r->setCenterOfMassTransform(s.pose);
            }
        }
        int contacts = 0;
        std::vector<const btCollisionObject*> touching, now;
        for (int i = 0; i < 50; ++i) {
            world_->stepSimulation(0.02f, 1, 0.02f);
            now.clear();
            for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
                const btPersistentManifold* pm = dispatcher_.getManifoldByIndexInternal(m);
                if (pm->getNumContacts() == 0) continue;
                if (pm->getBody0() == ball_) now.push_back(pm->getBody1());
                if (pm->getBody1() == ball_) now.push_back(pm->getBody0());
            }
            for (const btCollisionObject* o : now)
                if (std::find(touching.begin(), touching.end(), o) == touching.end()) ++contacts;
            touching.swap(now);
        }
        return contacts;
    }

private:
    struct Filter : btOverlapFilterCallback {
        std::vector<eng::PhysicsWorldImpl::Side> sides;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            const int a = static_cast<btCollisionObject*>(p0->m_clientObject)->getUserIndex();
            const int b = static_cast<btCollisionObject*>(p1->m_clientObject)->getUserIndex();
            return eng::PhysicsWorldImpl::pairWanted(sides[static_cast<size_t>(a)], sides[static_cast<size_t>(b)]);
        }
    };
    struct Snapshot {
        btCollisionObject* object;
        btTransform pose;
        btVector3 lin, ang, gravity;
    };
    /** Triangles of a mesh shape, gathered into a mesh of the copy's own. */
    struct Gather : btInternalTriangleIndexCallback {
        btTriangleMesh* mesh;
        void internalProcessTriangleIndex(btVector3* t, int, int) override { mesh->addTriangle(t[0], t[1], t[2]); }
    };

    btCollisionShape* clone(const btCollisionShape* s) {
        std::unique_ptr<btCollisionShape> out;
        switch (s->getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE:
                out = std::make_unique<btSphereShape>(static_cast<const btSphereShape*>(s)->getRadius());
                break;
            case BOX_SHAPE_PROXYTYPE:
                out = std::make_unique<btBoxShape>(static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin());
                break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCapsuleShape*>(s);
                const btScalar r = c->getRadius(), h = 2 * c->getHalfHeight();
                if (c->getUpAxis() == 0)
                    out = std::make_unique<btCapsuleShapeX>(r, h);
                else if (c->getUpAxis() == 2)
                    out = std::make_unique<btCapsuleShapeZ>(r, h);
                else
                    out = std::make_unique<btCapsuleShape>(r, h);
                break;
            }
            case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
                auto* m = static_cast<const btBvhTriangleMeshShape*>(s);
                auto mesh = std::make_unique<btTriangleMesh>();
                Gather g;
                g.mesh = mesh.get();
                const btVector3 big(1e30f, 1e30f, 1e30f);
                m->getMeshInterface()->InternalProcessAllTriangles(&g, -big, big);
                out = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                meshes_.push_back(std::move(mesh));
                break;
            }
            case COMPOUND_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCompoundShape*>(s);
                auto comp = std::make_unique<btCompoundShape>(false, c->getNumChildShapes());
                for (int i = 0; i < c->getNumChildShapes(); ++i) {
                    btCollisionShape* child = clone(c->getChildShape(i));
                    if (!child) return nullptr;
                    comp->addChildShape(c->getChildTransform(i), child);
                }
                out = std::move(comp);
                break;
            }
            default:
                return nullptr;
        }
        if (s->isConvex()) {
            out->setLocalScaling(s->getLocalScaling());
            out->setMargin(s->getMargin());
        }
        shapes_.push_back(std::move(out));
        return shapes_.back().get();
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    Filter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<Snapshot> snapshots_;
    btRigidBody* ball_ = nullptr;
    const char* error_ = nullptr;
};

/** Strikes the ball from the penalty spot (11 m out) towards the goal mouth through the game's own kick (Shoot's
 *  prepared impulse and spin, released as a player's kicking movement releases it): within the
 *  second it meets the keeper, the frame, the net or the ground. */
void strikeBall(eng::Object* ball, const eng::Vec3& goal) {
    auto* rb = ball->getComponent<eng::Rigidbody>();
    auto* shoot = ball->getComponent<Shoot>();
    const eng::Vec3 from{0, Shoot::MIN_LAUNCH_HEIGHT, goal.z - 11};
    rb->setPosition(from);
    ball->transform().setPosition(from);
    rb->setVelocity({0, 0, 0});
    rb->setAngularVelocity({0, 0, 0});
    const eng::Vec3 aim = eng::Vec3(goal.x + 1.5f, 1.6f, goal.z) - from;
    Shoot::Prepared pr = Shoot::prepare(aim, 1.0f, {0.3f, -0.2f}, false, 1.0f, shoot->maxForce);
    shoot->_force = pr.force;
    shoot->_touchPoint = pr.touchPoint;
    shoot->realShoot(SHOOT_TYPE::NORMAL);
}

/** The game's second and Bullet's own second of the same moment, timed alike in one process. */
struct SecondFigures {
    double gameMs = 0, rawMs = 0;
    int gameContacts = 0, rawContacts = 0, seconds = 0;
    void report(benchmark::State& state) const {
        if (seconds == 0) return;
        state.counters["contacts"] = static_cast<double>(gameContacts) / seconds;
        state.counters["raw_contacts"] = static_cast<double>(rawContacts) / seconds;
        state.counters["raw_bullet_ms"] = rawMs / seconds;
        state.counters["vs_raw_bullet"] = rawMs > 0 ? gameMs / rawMs : 0;
        if (gameContacts == 0) state.SkipWithError("the struck ball touched nothing in the timed second");
    }
};
}  // namespace

namespace {
/** The plain kick scene: no keeper's decision chain, 22 field players shuttling about. */
eng::Object* setUpPlainScene(eng::test::Harness& h) {
    game::registerGame();
    AttemptSession::current().mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->ballPos = {0, 0, 0.8f};
    LeagueLevelManager::setLevelData(d);
    h.loadScene("KickScene");
    // The flight repeats for ever: no outcome ends the attempt (and reloads the scene) meanwhile.
    if (auto* c = eng::Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
    if (auto* c = eng::Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
    h.step(2);
    for (int i = 0; i < 22; ++i) {
        eng::Object* p = eng::Templates::instantiate("prefabs/Player");
        float x = -25.0f + 2.4f * static_cast<float>(i), z = 20.0f + static_cast<float>(i % 5) * 5.0f;
        p->transform().setPosition({x, 0, z});
        auto* s = p->addComponent<Shuttle>();
        s->a = {x, 0, z};
        s->b = {x + 3.0f * std::sin(static_cast<float>(i)), 0, z + 8};
    }
    h.step(5);
    return KickSceneObjects::ball();
}

/** Bullet's own copy of the world one physics step after a kick. */
std::unique_ptr<RawBulletCopy> copyAfterKick(eng::test::Harness& h, eng::Object* ball) {
    strikeBall(ball, GameConfig::doorPos);
    h.step(1, 0.02f);
    return std::make_unique<RawBulletCopy>(eng::PhysicsWorld::current()->impl(), ball->getComponent<eng::Rigidbody>());
}

/** Times one raw second into f (between the game's timed seconds, under the same load). */
bool timeRawSecond(benchmark::State& state, RawBulletCopy& raw, SecondFigures& f) {
    if (raw.error()) {
        state.SkipWithError(raw.error());
        return false;
    }
    const double t0 = threadCpuMs();
    f.rawContacts += raw.second();
    f.rawMs += threadCpuMs() - t0;
    return true;
}
}  // namespace

static void BM_KickSceneSecond(benchmark::State& state) {
    eng::test::Harness h;
    eng::Object* ball = setUpPlainScene(h);
    auto* counter = ball->addComponent<ContactCounter>();
    GameSession::instance->shooted = true;
    const eng::Vec3 g = GameConfig::doorPos;
    std::unique_ptr<RawBulletCopy> raw = copyAfterKick(h, ball);
    SecondFigures f;
    for (auto _ : state) {
        state.PauseTiming();
        if (!timeRawSecond(state, *raw, f)) break;
        strikeBall(ball, g);
        counter->contacts = 0;
        state.ResumeTiming();
        const double t0 = threadCpuMs();
        h.step(60, 1.0f / 60.0f);
        const double t1 = threadCpuMs();
        state.PauseTiming();
        f.gameMs += t1 - t0;
        f.gameContacts += counter->contacts;
        ++f.seconds;
        state.ResumeTiming();
    }
    f.report(state);
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
BENCHMARK(BM_KickSceneSecond)->Unit(benchmark::kMillisecond);

// The same bodies, shapes, step size and substeps stepped by Bullet alone: the floor under the kick
// scene's physics share. The world is copied one step after the kick of BM_KickSceneSecond and
// every iteration steps one second (50 steps) from that moment.
static void BM_RawBulletKickSecond(benchmark::State& state) {
    eng::test::Harness h;
    eng::Object* ball = setUpPlainScene(h);
    std::unique_ptr<RawBulletCopy> raw = copyAfterKick(h, ball);
    if (raw->error()) {
        state.SkipWithError(raw->error());
        return;
    }
    int contacts = 0, seconds = 0;
    for (auto _ : state) {
        contacts += raw->second();
        ++seconds;
    }
    state.counters["contacts"] = seconds ? static_cast<double>(contacts) / seconds : 0;
    if (seconds && contacts == 0) state.SkipWithError("the struck ball touched nothing in the timed second");
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
BENCHMARK(BM_RawBulletKickSecond)->Unit(benchmark::kMillisecond);

// The same second with the people of a real attempt in their own states: the kicker, 10
// team-mates and 11 opponents placed by the scene (22 bodies) and the keeper, every one running
// its decision chain (chases, marking, blocks, jumps, slides, clearances). Between two seconds the
// attempt is made undecided again and anyone who has gone over to an end-of-attempt state is put
// back into play and the ball is struck again. Goal: at most 5 ms of CPU per simulated second
// and at most 1.6 times the same world stepped by Bullet alone.
static void BM_KickSceneSecondWithAI(benchmark::State& state) {
    eng::test::Harness h;
    game::registerGame();
    AttemptSession::current().mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->ballPos = {0.5f, 0, 0.2f};
    d->haveKeeper = true;
    for (int i = 0; i < 10; ++i)
        d->friends.push_back({0.1f + 0.08f * static_cast<float>(i), 0, 0.35f + 0.05f * static_cast<float>(i % 4)});
    for (int i = 0; i < 11; ++i)
        d->enemeys.push_back({0.08f + 0.08f * static_cast<float>(i), 0, 0.55f + 0.06f * static_cast<float>(i % 5)});
    LeagueLevelManager::setLevelData(d);
    h.loadScene("KickScene");
    if (auto* c = eng::Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
    if (auto* c = eng::Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
    if (auto* c = eng::Object::findObjectOfType<KickResultSound>()) c->setEnabled(false);
    h.step(30);
    GameSession* s = GameSession::instance.get();
    eng::Object* ball = KickSceneObjects::ball();
    const eng::Vec3 g = GameConfig::doorPos;
    const int ballLayer = ball->layer;
    int bodies = 0;
    auto* counter = ball->addComponent<ContactCounter>();
    std::unique_ptr<RawBulletCopy> raw = copyAfterKick(h, ball);
    SecondFigures f;
    for (auto _ : state) {
        state.PauseTiming();
        if (!timeRawSecond(state, *raw, f)) break;
        s->_isLose = s->_isWin = false;
        s->holded = s->isEnd = false;
        ball->layer = ballLayer;
        bodies = 0;
        for (auto* list : {&s->enemeys, &s->teamMates})
            for (auto& w : *list)
                if (eng::Object* o = w.get()) {
                    ++bodies;
                    if (o->getComponent<EnemeyPlayerHappyAI>() || o->getComponent<EnemeyPlayerSadAI>() ||
                        o->getComponent<PlayerRestAI>() || o->getComponent<FriendPlayerSadAI>() ||
                        o->getComponent<FriendPlayerHappyAI>() || o->getComponent<CelebrateAI>() ||
                        o->getComponent<WalkAwayAI>() || o->getComponent<SmallCelebrateAI>()) {
                        for (BaseAI* a : o->getComponents<BaseAI>()) a->destroy();
                        if (list == &s->enemeys)
                            o->addComponent<EnemeyPlayerAI>();
                        else
                            o->addComponent<FriendPlayerAI>();
                    }
                }
        h.step(1);
        strikeBall(ball, g);
        s->playerControlTime = 1;
        counter->contacts = 0;
        state.ResumeTiming();
        const double t0 = threadCpuMs();
        h.step(60, 1.0f / 60.0f);
        const double t1 = threadCpuMs();
        state.PauseTiming();
        f.gameMs += t1 - t0;
        f.gameContacts += counter->contacts;
        ++f.seconds;
        state.ResumeTiming();
    }
    f.report(state);
    state.counters["bodies"] = static_cast<double>(bodies);
    // How many opponents are in their main chain at the end (the rest are in an action or a wait).
    int inChain = 0;
    for (auto& w : s->enemeys)
        if (eng::Object* o = w.get()) inChain += o->getComponent<EnemeyPlayerAI>() ? 1 : 0;
    state.counters["opponentsInChain"] = static_cast<double>(inChain);
    AttemptSession::current().mode = GameMode::CHALLANGE;
}
BENCHMARK(BM_KickSceneSecondWithAI)->Unit(benchmark::kMillisecond);
