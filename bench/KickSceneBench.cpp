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
#include <unordered_map>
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

/** A copy of the game's Bullet world (its bodies, shapes, solver settings and pair rules), stepped by
 *  Bullet alone with the game's step size and substeps. It replays a recorded second of the game: at
 *  each step the copy holds the objects the game's world held (a body that turns kinematic or
 *  dynamic, or gets other colliders, is taken out and put back as the game rebuilds it), every object
 *  that moves gets the pose the game handed Bullet for that step and every dynamic body the velocity
 *  (the ball model's flight, the steering). So it steps the same motion with nothing of the game's
 *  own: no drag, sweeps, pose write-back, material callback or contact notices. */
class RawBulletCopy {
public:
    static constexpr int kSteps = 50;

    ~RawBulletCopy() {
        for (size_t k = 0; k < objects_.size(); ++k)
            if (inWorld_[k]) world_->removeCollisionObject(objects_[k].get());
    }

    /** Bullet's own copy of the game's world with the game's next second (60 frames) recorded for
     *  it: at the start of each of the game's physics steps, which objects its world holds, where
     *  every one that moves is and how fast every body goes. */
    static std::unique_ptr<RawBulletCopy> record(eng::test::Harness& h, eng::PhysicsWorldImpl& src,
                                                 eng::Rigidbody* ball) {
        auto raw = std::make_unique<RawBulletCopy>();
        raw->ballBody_ = ball;
        raw->world_ = std::make_unique<btDiscreteDynamicsWorld>(&raw->dispatcher_, &raw->broadphase_, &raw->solver_,
                                                                &raw->config_);
        raw->world_->setGravity(src.world->getGravity());
        raw->world_->getSolverInfo() = src.world->getSolverInfo();
        raw->world_->getDispatchInfo().m_useContinuous = src.world->getDispatchInfo().m_useContinuous;
        raw->world_->getPairCache()->setOverlapFilterCallback(&raw->filter_);
        src.world->setInternalTickCallback(&preTick, raw.get(), true);
        h.step(60, 1.0f / 60.0f);
        src.world->setInternalTickCallback(nullptr, nullptr, true);
        if (!raw->error_ && raw->frames_.size() != kSteps)
            raw->error_ = "the recorded second did not take 50 physics steps";
        if (!raw->error_ && !raw->sawBall_) raw->error_ = "the ball's body is not in the world";
        return raw;
    }
    /** Why the copy cannot run, or null. */
    const char* error() const { return error_; }

    /** One simulated second (50 steps of 0.02 s, one substep each) of the recorded motion; returns
     *  how many times the ball began touching a solid collider (a point closer than the game's touch
     *  distance), as the game counts collisions that begin. */
    int second() {
        int contacts = 0;
        touching_.clear();
        for (int i = 0; i < kSteps; ++i) {
            const Frame& frame = frames_[static_cast<size_t>(i)];
            if (i == 0 || frame.membershipChanged) {
                ++stamp_;
                for (const Entry& e : frame.entries) seen_[e.object] = stamp_;
                for (size_t k = 0; k < objects_.size(); ++k)
                    if (inWorld_[k] && seen_[k] != stamp_) {
                        world_->removeCollisionObject(objects_[k].get());
                        inWorld_[k] = false;
                    }
                for (const Entry& e : frame.entries)
                    if (!inWorld_[e.object]) add(e.object);
            }
            for (const Entry& e : frame.entries) {
                btCollisionObject* o = objects_[e.object].get();
                switch (kinds_[e.object]) {
                    case Kind::Fixed:
                        if (i == 0 || e.moved) o->setWorldTransform(e.pose);
                        break;
                    case Kind::Moved:
                        o->setWorldTransform(e.pose);
                        break;
                    case Kind::Kinematic:  // Bullet takes its velocity from the pose before and now
                        o->setInterpolationWorldTransform(e.before);
                        o->setWorldTransform(e.pose);
                        break;
                    case Kind::Dynamic: {
                        btRigidBody* r = btRigidBody::upcast(o);
                        r->setCenterOfMassTransform(e.pose);
                        r->setLinearVelocity(e.lin);
                        r->setAngularVelocity(e.ang);
                        break;
                    }
                }
            }
            world_->stepSimulation(0.02f, 1, 0.02f);
            now_.clear();
            for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
                const btPersistentManifold* pm = dispatcher_.getManifoldByIndexInternal(m);
                const size_t a = static_cast<size_t>(pm->getBody0()->getUserIndex());
                const size_t b = static_cast<size_t>(pm->getBody1()->getUserIndex());
                const btCollisionObject* other = isBall_[a] ? pm->getBody1() : isBall_[b] ? pm->getBody0() : nullptr;
                if (!other || !touchable_[static_cast<size_t>(other->getUserIndex())]) continue;
                for (int j = 0; j < pm->getNumContacts(); ++j)
                    if (pm->getContactPoint(j).getDistance() <= kTouchDistance) {
                        now_.push_back(other);
                        break;
                    }
            }
            for (const btCollisionObject* o : now_)
                if (std::find(touching_.begin(), touching_.end(), o) == touching_.end()) ++contacts;
            touching_.swap(now_);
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
    /** How the copy moves an object: not unless the game did, to the recorded pose, as a kinematic
     *  body (Bullet derives its velocity), or with the recorded pose and velocity. */
    enum class Kind { Fixed, Moved, Kinematic, Dynamic };
    /** One object of the game's world at one step. */
    struct Entry {
        size_t object;
        btTransform pose, before;
        btVector3 lin{0, 0, 0}, ang{0, 0, 0};
        /** The pose differs from the step before's. */
        bool moved = true;
    };
    struct Frame {
        std::vector<Entry> entries;
        /** The world holds other objects than at the step before. */
        bool membershipChanged = true;
    };
    /** One version of a game object: the same object with another shape or kind is another copy. */
    struct Version {
        const btCollisionObject* object;
        const btCollisionShape* shape;
        int flags;
        bool operator==(const Version& o) const { return object == o.object && shape == o.shape && flags == o.flags; }
    };
    struct VersionHash {
        size_t operator()(const Version& v) const {
            return std::hash<const void*>()(v.object) ^ (std::hash<const void*>()(v.shape) << 1) ^
                   static_cast<size_t>(v.flags);
        }
    };
    /** The game's touch distance (metres): a closer point makes a touching pair. */
    static constexpr btScalar kTouchDistance = 0.01f;

    static void preTick(btDynamicsWorld* w, btScalar dt) {
        static_cast<RawBulletCopy*>(w->getWorldUserInfo())->capture(*w, dt);
    }
    void capture(btDynamicsWorld& w, btScalar dt) {
        if (error_ || frames_.size() >= kSteps) return;
        Frame frame;
        const Frame* last = frames_.empty() ? nullptr : &frames_.back();
        btCollisionObjectArray& objs = w.getCollisionObjectArray();
        for (int i = 0; i < objs.size(); ++i) {
            const btCollisionObject* o = objs[i];
            const Version v{o, o->getCollisionShape(), o->getCollisionFlags()};
            auto it = versions_.find(v);
            size_t k = 0;
            if (it != versions_.end()) {
                k = it->second;
            } else {
                k = copy(o);
                if (error_) return;
                versions_.emplace(v, k);
            }
            Entry e{k, o->getWorldTransform(), o->getWorldTransform()};
            if (const btRigidBody* r = btRigidBody::upcast(o)) {
                e.lin = r->getLinearVelocity();
                e.ang = r->getAngularVelocity();
                // A kinematic body's pose a step ago, from the velocity Bullet derived from it.
                if (r->isKinematicObject()) btTransformUtil::integrateTransform(e.pose, -e.lin, -e.ang, dt, e.before);
            }
            if (last && static_cast<size_t>(i) < last->entries.size() &&
                last->entries[static_cast<size_t>(i)].object == k)
                e.moved = !(last->entries[static_cast<size_t>(i)].pose == e.pose);
            frame.entries.push_back(e);
        }
        if (last && last->entries.size() == frame.entries.size())
            frame.membershipChanged = !std::equal(frame.entries.begin(), frame.entries.end(), last->entries.begin(),
                                                  [](const Entry& a, const Entry& b) { return a.object == b.object; });
        frames_.push_back(std::move(frame));
    }

    /** Makes the copy's own version of a game object (not yet in the copy's world); returns its index. */
    size_t copy(const btCollisionObject* o) {
        btCollisionShape* shape = clone(o->getCollisionShape());
        if (!shape) {
            error_ = "a collision shape of a kind the copy does not know";
            return 0;
        }
        const eng::PhysicsWorldImpl::Side side = eng::PhysicsWorldImpl::sideOf(o);
        filter_.sides.push_back(side);
        // What the game tells of as a collision: a solid collider (not a trigger, nor the stand-in
        // shape of a body without colliders).
        touchable_.push_back(!side.trigger && eng::PhysicsWorldImpl::colliderOf(o, 0) != nullptr);
        std::unique_ptr<btCollisionObject> c;
        Kind kind = o->isStaticObject() ? Kind::Fixed : Kind::Moved;
        bool ball = false;
        if (const btRigidBody* r = btRigidBody::upcast(o)) {
            const btScalar mass = r->getInvMass() > 0 ? 1 / r->getInvMass() : 0;
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, r->getLocalInertia());
            auto body = std::make_unique<btRigidBody>(info);
            body->setLinearFactor(r->getLinearFactor());
            body->setAngularFactor(r->getAngularFactor());
            body->setDamping(r->getLinearDamping(), r->getAngularDamping());
            body->setCcdMotionThreshold(r->getCcdMotionThreshold());
            body->setCcdSweptSphereRadius(r->getCcdSweptSphereRadius());
            body->setFlags(r->getFlags());  // the world's gravity is not put on a body that has its own
            body->setGravity(r->getGravity());
            ball = o->getUserIndex() == eng::kPhysTagBody &&
                   static_cast<eng::PhysicsBodyEntry*>(o->getUserPointer())->rb == ballBody_;
            if (r->isKinematicObject())
                kind = Kind::Kinematic;
            else if (!r->isStaticObject())
                kind = Kind::Dynamic;
            c = std::move(body);
        } else {
            c = std::make_unique<btCollisionObject>();
            c->setCollisionShape(shape);
        }
        sawBall_ = sawBall_ || ball;
        isBall_.push_back(ball);
        c->setCollisionFlags(o->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        c->setFriction(o->getFriction());
        c->setRestitution(o->getRestitution());
        c->setRollingFriction(o->getRollingFriction());
        c->setActivationState(o->getActivationState());
        c->setUserIndex(static_cast<int>(objects_.size()));
        c->setWorldTransform(o->getWorldTransform());
        c->setInterpolationWorldTransform(o->getInterpolationWorldTransform());
        const btBroadphaseProxy* p = o->getBroadphaseHandle();
        groups_.push_back(p ? p->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter);
        masks_.push_back(p ? p->m_collisionFilterMask : btBroadphaseProxy::AllFilter);
        kinds_.push_back(kind);
        inWorld_.push_back(false);
        seen_.push_back(0);
        objects_.push_back(std::move(c));
        return objects_.size() - 1;
    }
    void add(size_t k) {
        btCollisionObject* o = objects_[k].get();
        if (btRigidBody* r = btRigidBody::upcast(o))
            world_->addRigidBody(r, groups_[k], masks_[k]);
        else
            world_->addCollisionObject(o, groups_[k], masks_[k]);
        inWorld_[k] = true;
    }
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
    /** The copy's objects, one for each version of a game object seen, with what it needs. */
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<Kind> kinds_;
    std::vector<bool> touchable_, isBall_, inWorld_;
    std::vector<int> groups_, masks_;
    std::vector<uint64_t> seen_;
    uint64_t stamp_ = 0;
    std::unordered_map<Version, size_t, VersionHash> versions_;
    std::vector<Frame> frames_;
    std::vector<const btCollisionObject*> touching_, now_;
    eng::Rigidbody* ballBody_ = nullptr;
    bool sawBall_ = false;
    const char* error_ = nullptr;
};

/** Strikes the ball from the penalty spot (11 m out) towards the goal mouth through the game's own kick (Shoot's
 *  prepared impulse and spin from a full pull along the ground, as the drag gives it, released as a
 *  player's kicking movement releases it): within the second it meets the keeper, the frame, the net
 *  or the ground. */
void strikeBall(eng::Object* ball, const eng::Vec3& goal) {
    auto* rb = ball->getComponent<eng::Rigidbody>();
    auto* shoot = ball->getComponent<Shoot>();
    const eng::Vec3 from{0, Shoot::MIN_LAUNCH_HEIGHT, goal.z - 11};
    rb->setPosition(from);
    ball->transform().setPosition(from);
    rb->setVelocity({0, 0, 0});
    rb->setAngularVelocity({0, 0, 0});
    const eng::Vec3 aim = eng::Vec3(goal.x + 1.5f - from.x, 0, goal.z - from.z).normalized();
    Shoot::Prepared pr = Shoot::prepare(aim, 1.0f, {0.3f, -0.1f}, false, 1.0f, shoot->maxForce);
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
    AttemptSession::current().league.current = d;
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
    // The kicker takes the ball the set-up gave him and shoots it within the first second: after
    // that, a struck ball is left to its flight.
    eng::Object* ball = KickSceneObjects::ball();
    GameSession::instance->shooted = true;
    strikeBall(ball, GameConfig::doorPos);
    h.step(60, 1.0f / 60.0f);
    return ball;
}

/** Bullet's own copy of the world as it is now, with the game's next second recorded for it. */
std::unique_ptr<RawBulletCopy> copyAndRecord(eng::test::Harness& h, eng::Object* ball) {
    eng::PhysicsWorldImpl& world = eng::PhysicsWorld::current()->impl();
    return RawBulletCopy::record(h, world, ball->getComponent<eng::Rigidbody>());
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
    strikeBall(ball, g);
    std::unique_ptr<RawBulletCopy> raw = copyAndRecord(h, ball);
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
// scene's physics share. The world is copied at the kick of BM_KickSceneSecond and every iteration
// steps the recorded second after it (50 steps).
static void BM_RawBulletKickSecond(benchmark::State& state) {
    eng::test::Harness h;
    eng::Object* ball = setUpPlainScene(h);
    GameSession::instance->shooted = true;
    strikeBall(ball, GameConfig::doorPos);
    std::unique_ptr<RawBulletCopy> raw = copyAndRecord(h, ball);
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
    AttemptSession::current().league.current = d;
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
    // The attempt made undecided again, the people back in play and the ball struck again.
    auto startSecond = [&] {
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
    };
    startSecond();
    std::unique_ptr<RawBulletCopy> raw = copyAndRecord(h, ball);
    SecondFigures f;
    for (auto _ : state) {
        state.PauseTiming();
        if (!timeRawSecond(state, *raw, f)) break;
        startSecond();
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
