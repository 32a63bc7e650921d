#pragma once
// The Bullet world behind PhysicsWorld. Internal to engine/physics.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"

#include <memory>
#include <vector>

namespace eng {

class Collider;
class Rigidbody;

/** Decides which broadphase pairs become contacts (layers, triggers, body kinds). */
struct PhysicsPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

/** The Bullet world and the records of every registered collider and body. */
struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    /** What the pair rules need to know of one collision object. */
    struct Side {
        bool valid = false;
        int layer = 0;
        bool trigger = false;
        bool dynamic = false;
        PhysicsBodyEntry* body = nullptr;
    };
    static Side sideOf(const btCollisionObject* o);
    /** Layers collide, not both triggers, not one body's own parts, and something moves. */
    static bool pairWanted(const Side& a, const Side& b);
    /** The collider behind a collision object (child index for a body's compound). */
    static Collider* colliderOf(const btCollisionObject* o, int index);
    static bool live(Collider* c);

    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void addBody(Rigidbody* rb);
    void removeBody(Rigidbody* rb);

    /** Brings the Bullet side up to date with the scene. */
    void sync(float dt, bool forStep);
    void step(float dt);
    void showInterpolated();
    void restorePhysicsPoses();

    /** Records (or drops) a pair of colliders whose holders pass through each other. */
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore);
    /** Puts the ignored pairs on the collision objects that hold them now (bodies get rebuilt). */
    void applyIgnores();

    /** A fresh Bullet world with what is registered put back in it (at a scene change): nothing of
     *  the last scene's broadphase tree, pair cache, contact pools or solver carries over, so a
     *  scene loaded again steps exactly as it did the first time. */
    void restartWorld();

    // Internals.
    /** Makes the Bullet world (collision set-up, dispatcher, broadphase, solver). */
    void makeWorld();
    void purge();
    void applySettings();
    void updateMembership();
    PhysicsBodyEntry* findBodyFor(Collider* c) const;
    void buildShape(PhysicsColliderEntry& e);
    void placeStandalone(PhysicsColliderEntry& e);
    void buildBody(PhysicsBodyEntry& b);
    void applyConstraints(PhysicsBodyEntry& b);
    void applyGravity(PhysicsBodyEntry& b, bool force);
    /** Sweeps a Continuous body along its step's motion and stops it in front of the first solid. */
    void sweepFast(PhysicsBodyEntry& b, float dt);
    /** After the step: stops a swept body in front of static scenery its step's motion would pass. */
    void checkSweptMotion(PhysicsBodyEntry& b);
    /** Sweeps b's sphere from one centre to another (against static scenery only, or every solid);
     *  on a hit, puts the body in front of it. */
    bool sweepTo(PhysicsBodyEntry& b, const btVector3& from, const btVector3& to, bool staticOnly);
    void dispatchContacts();

    /** A touching pair, ordered by the colliders' registration numbers (sa < sb; never by their
     *  addresses, which differ from one scene load to the next: the order contacts are told in must
     *  not). Its contact points are points[first, first + count) of the step that found it. */
    struct PairState {
        uint64_t sa = 0, sb = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        /** The colliders' records: whether anyone listens is asked there first. */
        PhysicsColliderEntry* ea = nullptr;
        PhysicsColliderEntry* eb = nullptr;
        bool trigger = false;
        Vec3 velA, velB;
        uint32_t first = 0, count = 0;
        bool before(const PairState& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
    };
    /** One touching point of a step (or a trigger pair's overlap), in the order Bullet gave it. */
    struct Hit {
        PairState pair;
        uint32_t order = 0;
        ContactPoint point;
    };
    enum class Phase { Enter, Stay, Exit };
    void deliver(PairState& ps, Phase phase);
    /** The contact callbacks (kLacks* bits) that some component of the objects told of c's contacts
     *  may have: every one those components have not shown they lack. A component's lacks only
     *  grow, so this holds all anyone has; kept in e (c's record, or null to keep nothing) while
     *  the scene's structure and the world's membership are unchanged. */
    uint16_t heard(PhysicsColliderEntry* e, Collider* c);
    bool mayHear(PhysicsColliderEntry* e, Collider* c, uint16_t callback);
    /** Whether anyone would be told; when not, the kept heard() answer is taken again next time. */
    bool toldOrForget(Collider* c, uint16_t callback);

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    PhysicsPairFilter filter;
    std::vector<std::unique_ptr<PhysicsColliderEntry>> colliders;
    std::vector<std::unique_ptr<PhysicsBodyEntry>> bodies;
    /** The pairs touching after the last step, in key order. */
    std::vector<PairState> pairs;
    /** Scratch of dispatchContacts, kept between steps so a step allocates nothing: the hits, the
     *  pairs they make and those pairs' points. */
    std::vector<Hit> hits;
    /** The hits' sort keys: the pair's key and the hit's place in hits (sorted instead of the
     *  hits, which are large to move). */
    struct HitKey {
        uint64_t sa, sb;
        uint32_t order;
    };
    std::vector<HitKey> hitKeys;
    std::vector<PairState> nowPairs;
    std::vector<ContactPoint> points;
    /** Colliders whose holders (their body, or their own object) do not touch, and the collision
     *  objects that is set on. */
    struct IgnoredPair {
        PhysicsColliderEntry* a;
        PhysicsColliderEntry* b;
        btCollisionObject* oa = nullptr;
        btCollisionObject* ob = nullptr;
    };
    std::vector<IgnoredPair> ignored;
    /** Takes a pair's ignore off the objects it was put on. */
    static void unapply(IgnoredPair& p);
    bool membershipDirty = true;
    /** Counts updateMembership runs (which colliders belong to which body). */
    uint64_t membershipUpdates = 1;
    /** A collider or body was removed since the last purge. */
    bool anyRemoved = false;
    int dispatching = 0;
    uint64_t steps = 0;
    /** The last registration number given to a collider. */
    uint64_t lastSerial = 0;
    uint32_t layerRevision = 0;
    Vec3 gravity;
    float bounce = 2.0f;
};

}  // namespace eng
