#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/** Contacts closer than this count as touching (metres). */
constexpr float kTouchDistance = 0.01f;
/** A Continuous body is swept when it would move more than this share of its sweep radius in a step. */
constexpr float kSweepShare = 0.5f;
/** Gap left in front of a surface a swept body is stopped at (metres). */
constexpr float kSweepBackOff = 0.002f;
/** The swept sphere is this much smaller than the body's shape (metres), so the body stopped in
 *  front of a surface overlaps it by a few millimetres and the step resolves a real contact. */
constexpr float kSweepInset = 0.005f;

/** The record of the collider behind a collision object (child index for a body's compound), as
 *  PhysicsWorldImpl::colliderOf gives its collider; its collider is null once removed. */
PhysicsColliderEntry* entryOf(const btCollisionObject* o, int index) {
    if (o->getUserIndex() == kPhysTagCollider) return static_cast<PhysicsColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() == kPhysTagBody) {
        auto* b = static_cast<PhysicsBodyEntry*>(o->getUserPointer());
        if (b->children.empty()) return nullptr;
        if (index < 0 || index >= static_cast<int>(b->children.size())) index = 0;
        return b->children[index];
    }
    return nullptr;
}

/** Material values of the collider behind one side of a contact point (from its record, which
 *  holds the collider's material). */
const PhysicMaterial& materialOf(const btCollisionObject* o, int index) {
    static const PhysicMaterial kDefault;
    const PhysicsColliderEntry* e = entryOf(o, index);
    if (e && e->col && e->material) return *e->material;
    return kDefault;
}

// Bullet calls this for a contact when one of its objects has CF_CUSTOM_MATERIAL_CALLBACK, which
// placeStandalone and buildBody both set. The values written here replace the friction and
// restitution Bullet derived from the two objects, so one body can carry colliders of different
// materials.
bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
    const PhysicMaterial& a = materialOf(w0->getCollisionObject(), index0);
    const PhysicMaterial& b = materialOf(w1->getCollisionObject(), index1);
    cp.m_combinedFriction =
        PhysicMaterial::combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
    cp.m_combinedRestitution = PhysicMaterial::combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

// Takes position first, while btTransform takes rotation first.
btTransform poseOf(const Vec3& p, const Quat& q) {
    return btTransform(toBt(q), toBt(p));
}

// Positions match within 1e-5 m, since the squared distance is compared with 1e-10. The absolute
// value of the dot product is used because q and -q are the same rotation. The tolerance absorbs
// rounding when a pose goes through a Transform and comes back.
bool samePose(const Vec3& p, const Quat& q, const Vec3& p2, const Quat& q2) {
    return (p - p2).sqrMagnitude() < 1e-10f && std::fabs(Quat::dot(q, q2)) > 1.0f - 1e-7f;
}

/** An object's broadphase group and mask: its layer's bit and the layers that layer collides with
 *  (a layer out of range gets every bit as its group and its empty mask), so the pair filter turns
 *  down a pair whose layers pass through each other from the proxies alone. */
int layerGroup(int layer) {
    return layer >= 0 && layer < Physics::maxLayers ? static_cast<int>(1u << layer) : -1;
}
int layerMask(int layer) {
    return static_cast<int>(Physics::collisionMask(layer));
}

}  // namespace

// ---------------------------------------------------------------- filter

bool PhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // The layers first (pairWanted's own test): most pairs the broadphase finds are on layers that
    // pass through each other (a player's ball trigger and anything but the ball).
    if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    return PhysicsWorldImpl::pairWanted(PhysicsWorldImpl::sideOf(o0), PhysicsWorldImpl::sideOf(o1));
}

// Reduces a Bullet object to what pairWanted needs. A body answers with the layer of its own
// object for all its solid colliders, whatever layers those are on. A null or untagged object is
// returned as a default Side.
PhysicsWorldImpl::Side PhysicsWorldImpl::sideOf(const btCollisionObject* o) {
    Side s;
    if (!o) return s;
    if (o->getUserIndex() == kPhysTagBody) {
        auto* b = static_cast<PhysicsBodyEntry*>(o->getUserPointer());
        s.layer = b->layer;
        s.body = b;
        s.dynamic = !b->kinematic;
        s.valid = true;
    } else if (o->getUserIndex() == kPhysTagCollider) {
        auto* c = static_cast<PhysicsColliderEntry*>(o->getUserPointer());
        s.layer = c->layer;
        s.trigger = c->trigger;
        // The attached body rather than the holding one: a trigger has its own collision object,
        // yet must still count as part of its body.
        s.body = c->attached;
        s.valid = true;
    }
    return s;
}

// Decides whether two sides may meet at all; the broadphase filter, the fast-body sweep and
// dispatchContacts share it. Parts of one body do not meet, nor do two triggers. A trigger needs a
// body on at least one side, so it ignores plain scenery. Two solids need a dynamic one, so a
// kinematic body passes through walls.
bool PhysicsWorldImpl::pairWanted(const Side& a, const Side& b) {
    if (!a.valid || !b.valid) return false;
    if (a.body && a.body == b.body) return false;
    // Only a's row of the matrix is read: for layers 3 and 5, bit 5 of collisionMask(3). Layers
    // must be 0 to 31 for the shift to be defined.
    if ((Physics::collisionMask(a.layer) & (1u << b.layer)) == 0) return false;
    if (a.trigger && b.trigger) return false;
    if (a.trigger || b.trigger) return a.body != nullptr || b.body != nullptr;
    return a.dynamic || b.dynamic;
}

// For a body, index is the child's place in its compound, which matches the order of children
// because buildBody adds them in that order. For a collider's own object the index is not needed.
Collider* PhysicsWorldImpl::colliderOf(const btCollisionObject* o, int index) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kPhysTagCollider) return static_cast<PhysicsColliderEntry*>(o->getUserPointer())->col;
    if (o->getUserIndex() == kPhysTagBody) {
        auto* b = static_cast<PhysicsBodyEntry*>(o->getUserPointer());
        if (b->children.empty()) return nullptr;
        // A contact that carries no usable child index is put down to the first collider.
        if (index < 0 || index >= static_cast<int>(b->children.size())) index = 0;
        return b->children[index]->col;
    }
    return nullptr;
}

// ---------------------------------------------------------------- motion state

void PhysicsMotionState::getWorldTransform(btTransform& t) const {
    // Bullet reads this when it constructs a body and, for a kinematic one, at the start of a
    // step, where it derives the body's velocity from the change of pose. The opposite call is
    // empty because step itself writes dynamic poses to the transforms.
    const Transform& tr = entry->rb->transform();
    t = poseOf(tr.position(), tr.rotation());
}

// ---------------------------------------------------------------- world impl

PhysicsWorldImpl::PhysicsWorldImpl() {
    makeWorld();
    gContactAddedCallback = &contactAdded;
    applySettings();
}

// The dynamics world keeps plain pointers to the other four objects, so they are made before it
// and must outlive it. The filter belongs to this object and serves each new world in turn.
void PhysicsWorldImpl::makeWorld() {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->getPairCache()->setOverlapFilterCallback(&filter);
    world->getDispatchInfo().m_useContinuous = false;  // fast bodies are swept by sweepFast instead
}

// Replaces the Bullet world while keeping the registered entries, so no broadphase tree, contact
// manifold or solver state carries over. The next sync puts everything into the new world.
void PhysicsWorldImpl::restartWorld() {
    // Entries marked as removed go first: their rb and col are null, and the loops below use rb.
    purge();
    for (auto& c : colliders)
        if (c->inWorld) {
            world->removeCollisionObject(c->object.get());
            c->inWorld = false;
        }
    for (auto& b : bodies) {
        if (b->inWorld) {
            if (!b->kinematic && !b->stashed) {  // what the body resumes with in the new world
                b->rb->velocity_ = fromBt(b->body->getLinearVelocity());
                b->rb->angularVelocity_ = fromBt(b->body->getAngularVelocity());
            }
            world->removeRigidBody(b->body.get());
            b->inWorld = false;
        }
        b->rebuild = true;
        b->swept = false;
    }
    // No exit is told for contacts under way. Those that still exist after the restart are
    // reported as Enter again.
    pairs.clear();
    // The world goes first because it uses the others, and they follow in the reverse order of
    // their making.
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
    makeWorld();
    applySettings();
    membershipDirty = true;
}

// The components may outlive this world, so their entry_ is cleared; a pointer left behind would
// also make addCollider or addBody of another world return at once.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& b : bodies) {
        if (b->inWorld) world->removeRigidBody(b->body.get());
        if (b->rb) b->rb->entry_ = nullptr;
    }
    for (auto& c : colliders) {
        if (c->inWorld) world->removeCollisionObject(c->object.get());
        if (c->col) c->col->entry_ = nullptr;
    }
    bodies.clear();
    colliders.clear();
}

// Keeps copies of gravity and the bounce threshold, which sync compares with Physics to notice a
// change. Bodies do not follow the world gravity set here; applyGravity gives each its own.
void PhysicsWorldImpl::applySettings() {
    gravity = Physics::gravity();
    world->setGravity(toBt(gravity));
    world->getSolverInfo().m_restitutionVelocityThreshold = Physics::bounceThreshold();
    bounce = Physics::bounceThreshold();
}

void PhysicsWorldImpl::addCollider(Collider* c) {
    if (c->entry_) return;
    auto e = std::make_unique<PhysicsColliderEntry>();
    e->col = c;
    e->obj = &c->object();
    e->material = c->material().get();
    e->serial = ++lastSerial;
    c->entry_ = e.get();
    colliders.push_back(std::move(e));
    membershipDirty = true;
}

// Cuts the link to the component at once, but leaves freeing to purge. While callbacks run, the
// entry stays in the lists until dispatchContacts ends, so nothing being iterated disappears.
void PhysicsWorldImpl::removeCollider(Collider* c) {
    PhysicsColliderEntry* e = c->entry_;
    if (!e) return;
    c->entry_ = nullptr;
    e->col = nullptr;
    e->removed = true;
    anyRemoved = true;
    membershipDirty = true;
    if (dispatching == 0) purge();
}

void PhysicsWorldImpl::addBody(Rigidbody* rb) {
    if (rb->entry_) return;
    auto e = std::make_unique<PhysicsBodyEntry>();
    e->rb = rb;
    e->obj = &rb->object();
    e->motion.entry = e.get();
    rb->entry_ = e.get();
    bodies.push_back(std::move(e));
    membershipDirty = true;
}

// Removal in two stages, as for a collider. The velocity is copied before the link is cut, because
// the Bullet body that holds it is freed in purge.
void PhysicsWorldImpl::removeBody(Rigidbody* rb) {
    PhysicsBodyEntry* e = rb->entry_;
    if (!e) return;
    // Keep the motion a re-enabled body resumes with.
    if (e->body && e->inWorld && !e->kinematic && !e->stashed) {
        rb->velocity_ = fromBt(e->body->getLinearVelocity());
        rb->angularVelocity_ = fromBt(e->body->getAngularVelocity());
    }
    rb->entry_ = nullptr;
    e->rb = nullptr;
    e->removed = true;
    anyRemoved = true;
    membershipDirty = true;
    if (dispatching == 0) purge();
}

// Frees what was marked as removed. The order matters: the lists that point at entries are cleaned
// first, then objects leave the Bullet world, then links between bodies and colliders are cut, and
// only then are the entries erased.
void PhysicsWorldImpl::purge() {
    // Nothing was removed since the last purge: nothing to drop (the end of every step comes here).
    if (!anyRemoved) return;
    anyRemoved = false;
    // Pairs that name a removed collider end silently.
    std::erase_if(pairs, [](const PairState& ps) {
        return !ps.a->entry_ || !ps.b->entry_ || ps.a->entry_->removed || ps.b->entry_->removed;
    });
    // Ignored pairs: a removed collider's go, and none stays set on an object that goes.
    std::erase_if(ignored, [](IgnoredPair& p) {
        const bool gone = p.a->removed || p.b->removed;
        // A pair whose colliders both stay but whose body goes is only unapplied. It remains
        // listed, and applyIgnores sets it again on whatever object holds the collider next.
        if (gone || (p.a->body && p.a->body->removed) || (p.b->body && p.b->body->removed)) unapply(p);
        return gone;
    });
    for (auto& c : colliders) {
        if (!c->removed) continue;
        if (c->inWorld) world->removeCollisionObject(c->object.get());
        c->inWorld = false;
        if (PhysicsBodyEntry* b = c->body) {
            // Its compound points at the shape that goes now: out of the world until rebuilt.
            std::erase(b->children, c.get());
            b->rebuild = true;
            if (b->inWorld) {
                if (b->rb && !b->kinematic && !b->stashed) {
                    b->rb->velocity_ = fromBt(b->body->getLinearVelocity());
                    b->rb->angularVelocity_ = fromBt(b->body->getAngularVelocity());
                    // The velocity now lies in the Rigidbody. buildBody gives it to the rebuilt
                    // body and clears the flag.
                    b->stashed = true;
                }
                world->removeRigidBody(b->body.get());
                b->inWorld = false;
            }
            b->compound.reset();
        }
    }
    for (auto& b : bodies) {
        if (!b->removed) continue;
        if (b->inWorld) world->removeRigidBody(b->body.get());
        b->inWorld = false;
        for (PhysicsColliderEntry* ch : b->children) {
            // Solid children are found through the body's list. Triggers are not in that list, so
            // the pass over all colliders below clears their attached pointer.
            ch->body = nullptr;
            ch->attached = nullptr;
        }
        for (auto& c : colliders)
            if (c->attached == b.get()) c->attached = nullptr;
    }
    // Erasing destroys the Bullet shapes and objects, so each must be out of the world by now.
    std::erase_if(colliders, [](const auto& c) { return c->removed; });
    std::erase_if(bodies, [](const auto& b) { return b->removed; });
}

// Takes the ignore flag off the two objects it was set on, which may no longer be the colliders'
// present holders. Does nothing to Bullet when the pair was not in force.
void PhysicsWorldImpl::unapply(IgnoredPair& p) {
    if (p.oa && p.ob) {
        p.oa->setIgnoreCollisionCheck(p.ob, false);
        p.ob->setIgnoreCollisionCheck(p.oa, false);
    }
    p.oa = p.ob = nullptr;
}

// Records the wish for a pair in either order; repeating it adds no second record. Setting it
// takes effect in applyIgnores at the next sync, while clearing it lifts the flag here.
void PhysicsWorldImpl::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsColliderEntry* ea = a.entry_;
    PhysicsColliderEntry* eb = b.entry_;
    if (!ea || !eb || ea == eb || ea->removed || eb->removed) return;
    auto it = std::find_if(ignored.begin(), ignored.end(),
                           [&](const IgnoredPair& p) { return (p.a == ea && p.b == eb) || (p.a == eb && p.b == ea); });
    if (ignore && it == ignored.end()) {
        ignored.push_back({ea, eb});
    } else if (!ignore && it != ignored.end()) {
        unapply(*it);
        ignored.erase(it);
    }
}

// Bullet ignores whole objects, not child shapes, so each collider pair is turned into the pair of
// objects holding it: the body for a solid child, otherwise the collider's own object. It runs
// after updateMembership because a regrouping can change the holders.
void PhysicsWorldImpl::applyIgnores() {
    auto holder = [](PhysicsColliderEntry* e) -> btCollisionObject* {
        if (e->body) return e->body->inWorld ? e->body->body.get() : nullptr;
        return e->inWorld ? e->object.get() : nullptr;
    };
    for (IgnoredPair& p : ignored) {
        btCollisionObject* oa = holder(p.a);
        btCollisionObject* ob = holder(p.b);
        if (oa == ob) oa = ob = nullptr;  // one body's own parts never touch anyway
        // Already in force on the same two objects. Stopping here also means the broadphase pair
        // below is dropped only when the ignore first takes hold.
        if (oa == p.oa && ob == p.ob) continue;
        unapply(p);
        // One holder is out of the world. The record stays, and the next sync tries again.
        if (!oa || !ob) continue;
        // Each Bullet object keeps its own list, so both are told. SweepCallback asks only the
        // moving body's list, and either body may be the one swept.
        oa->setIgnoreCollisionCheck(ob, true);
        ob->setIgnoreCollisionCheck(oa, true);
        p.oa = oa;
        p.ob = ob;
        // A contact already under way ends now (its manifold goes with the pair).
        if (oa->getBroadphaseHandle() && ob->getBroadphaseHandle())
            world->getPairCache()->removeOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle(),
                                                         dispatcher.get());
    }
}

// The nearest registered body wins, searching from the collider's own object up through its
// parents. A Rigidbody without an entry is passed over, so the collider can then belong to one
// higher up.
PhysicsBodyEntry* PhysicsWorldImpl::findBodyFor(Collider* c) const {
    for (const Object* o = &c->object(); o; o = o->parent()) {
        for (Rigidbody* rb : o->getComponents<Rigidbody>())
            if (rb->entry_ && !rb->entry_->removed) return rb->entry_;
    }
    return nullptr;
}

// Builds the shape at world scale, since Bullet poses carry no scale. The old shape is destroyed
// first. A mesh without a usable triangle leaves shape null, which updateMembership and
// placeStandalone both allow for.
void PhysicsWorldImpl::buildShape(PhysicsColliderEntry& e) {
    Collider* c = e.col;
    // The shape goes before the mesh because a triangle mesh shape refers to the mesh data.
    e.shape.reset();
    e.mesh.reset();
    Vec3 s = c->absScale();
    switch (c->shapeKind()) {
        case ColliderShape::Sphere: {
            auto* sc = static_cast<SphereCollider*>(c);
            // The floor of 0.1 mm keeps a zero scale or radius from giving a degenerate shape;
            // boxes and capsules use the same limit.
            e.shape = std::make_unique<btSphereShape>(std::max(sc->worldRadius(), 1e-4f));
            break;
        }
        case ColliderShape::Box: {
            auto* bc = static_cast<BoxCollider*>(c);
            Vec3 h = Vec3::scale(bc->size(), s) * 0.5f;
            auto box = std::make_unique<btBoxShape>(toBt(Vec3::max(h, Vec3(1e-4f, 1e-4f, 1e-4f))));
            // The collision margin must fit inside a thin box. A plate 0.04 m thick has a half
            // extent of 0.02, so m is 0.01 and a larger margin is brought down to that.
            float m = std::min({h.x, h.y, h.z}) * 0.5f;
            if (m < box->getMargin()) box->setMargin(std::max(m, 1e-4f));
            e.shape = std::move(box);
            break;
        }
        case ColliderShape::Capsule: {
            auto* cc = static_cast<CapsuleCollider*>(c);
            float r = std::max(cc->worldRadius(), 1e-4f);
            // Bullet wants the length between the cap centres, not the full height. Height 2 with
            // radius 0.5 gives 1; height 0.8 with the same radius gives 0, which is a sphere.
            float cyl = std::max(cc->worldHeight() - 2.0f * r, 0.0f);
            switch (cc->direction()) {
                case CapsuleCollider::Axis::X:
                    e.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
                    break;
                case CapsuleCollider::Axis::Z:
                    e.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
                    break;
                case CapsuleCollider::Axis::Y:
                    e.shape = std::make_unique<btCapsuleShape>(r, cyl);
                    break;
            }
            break;
        }
        case ColliderShape::Mesh: {
            auto* mc = static_cast<MeshCollider*>(c);
            const auto& v = mc->vertices();
            const auto& idx = mc->indices();
            if (idx.size() < 3) break;
            e.mesh = std::make_unique<btTriangleMesh>(true, false);
            // One or two indices left over at the end are ignored: seven indices give two
            // triangles. A triangle naming a vertex that does not exist is skipped on its own, and
            // the rest are kept.
            for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
                e.mesh->addTriangle(toBt(v[idx[i]]), toBt(v[idx[i + 1]]), toBt(v[idx[i + 2]]), false);
            }
            if (e.mesh->getNumTriangles() == 0) {
                e.mesh.reset();
                break;
            }
            // The shape refers to the triangle data without owning it, so e.mesh is kept for as
            // long as the shape. Vertices went in unscaled, and the scale is applied to the shape
            // afterwards.
            auto shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
            shape->setLocalScaling(toBt(s));
            e.shape = std::move(shape);
            break;
        }
    }
    // Cleared even when no shape came out, so an unusable mesh is not built again at each sync.
    e.shapeDirty = false;
}

/** World pose of a collider's shape centre. */
static btTransform colliderPose(const Collider& c) {
    const Transform& t = c.transform();
    return poseOf(t.transformPoint(c.center()), t.rotation());
}

void PhysicsWorldImpl::placeStandalone(PhysicsColliderEntry& e) {
    if (!e.shape) return;
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kPhysTagCollider);
    }
    e.object->setCollisionShape(e.shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // Triggers and colliders under a body move; plain scenery is static.
    flags |= (e.trigger || e.attached) ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    e.object->setCollisionFlags(flags);
    e.object->setActivationState(DISABLE_DEACTIVATION);
    e.pose = colliderPose(*e.col);
    e.poseKnown = true;
    e.poseChanges = e.col->transform().poseChanges();
    e.object->setWorldTransform(e.pose);
    e.object->setInterpolationWorldTransform(e.pose);
    world->addCollisionObject(e.object.get(), layerGroup(e.layer), layerMask(e.layer));
    e.inWorld = true;
}

void PhysicsWorldImpl::buildBody(PhysicsBodyEntry& b) {
    Rigidbody* rb = b.rb;
    if (b.inWorld) {
        if (!b.kinematic && !b.stashed) {
            rb->velocity_ = fromBt(b.body->getLinearVelocity());
            rb->angularVelocity_ = fromBt(b.body->getAngularVelocity());
        }
        world->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    const Transform& bt = rb->transform();
    Vec3 bp = bt.position();
    Quat bq = bt.rotation();
    Quat inv = Quat::inverse(bq);
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    for (size_t i = 0; i < b.children.size(); ++i) {
        PhysicsColliderEntry* ch = b.children[i];
        ch->childIndex = static_cast<int>(i);
        const Transform& ct = ch->col->transform();
        Vec3 lp = inv * (ct.transformPoint(ch->col->center()) - bp);
        Quat lq = inv * ct.rotation();
        b.compound->addChildShape(poseOf(lp, lq), ch->shape.get());
    }
    btCollisionShape* shape = b.compound.get();
    if (!b.children.empty()) {
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        b.sweepRadius = std::max(std::min({half.x(), half.y(), half.z()}) - kSweepInset, kSweepInset);
        b.sweepCentre = (lo + hi) * 0.5f;
    }
    if (b.children.empty()) {
        if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b.placeholder.get();
    }
    b.kinematic = rb->isKinematic();
    float mass = b.kinematic ? 0.0f : std::max(rb->mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (b.children.empty())
            inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.05f * 0.05f);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    if (!b.body) {
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kPhysTagBody);
    } else {
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
        b.body->updateInertiaTensor();
    }
    // Only a kinematic body has the motion state (Bullet reads its pose from the transform there at
    // each step); a dynamic body's pose is written back by step(), and without one Bullet does not
    // work out an interpolated pose for it at each step that nobody reads.
    b.body->setMotionState(b.kinematic ? &b.motion : nullptr);
    btTransform pose = poseOf(bp, bq);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setCenterOfMassTransform(pose);
    int flags =
        b.body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    b.body->setActivationState(DISABLE_DEACTIVATION);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.layer = rb->object().layer;
    b.writtenPos = b.prevPos = bp;
    b.writtenRot = b.prevRot = bq;
    b.showing = false;
    applyConstraints(b);
    world->addRigidBody(b.body.get(), layerGroup(b.layer), layerMask(b.layer));
    b.inWorld = true;
    applyGravity(b, true);
    Vec3 w = rb->angularVelocity_;
    rb->clampAngular(w);
    b.body->setLinearVelocity(toBt(rb->velocity_));
    b.body->setAngularVelocity(toBt(w));
    b.rebuild = false;
    b.stashed = false;
}

// The factors stop impulses from acting on a locked axis, but leave velocity it already has. step
// therefore multiplies the velocities by the same factors.
void PhysicsWorldImpl::applyConstraints(PhysicsBodyEntry& b) {
    unsigned c = b.rb->constraints();
    b.constraints = c;
    b.body->setLinearFactor(
        btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
    b.body->setAngularFactor(
        btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
}

// Skips the call to Bullet when neither the switch nor the world's gravity has changed since it
// was last applied.
void PhysicsWorldImpl::applyGravity(PhysicsBodyEntry& b, bool force) {
    bool on = b.rb->useGravity();
    if (!force && on == b.gravityOn && b.gravity == gravity) return;
    b.gravityOn = on;
    b.gravity = gravity;
    b.body->setGravity(on ? toBt(gravity) : btVector3(0, 0, 0));
}

// Works out afresh which body owns each collider, rebuilds shapes that changed and adds whatever
// is not in the world. Bodies are built last, because a compound needs the finished shapes of its
// children. Entries marked as removed must be gone, as col and rb are used throughout.
void PhysicsWorldImpl::updateMembership() {
    membershipDirty = false;
    // The answers kept by heard depend on which body a collider reports to, so this count makes
    // them stale.
    ++membershipUpdates;
    // Which body each collider belongs to.
    for (auto& b : bodies) b->rebuild = b->rebuild || !b->inWorld;
    // One list for each body, by the same index as bodies. Each is filled in collider order, so
    // the comparison with b.children below sees a changed set and not a chance reordering.
    std::vector<std::vector<PhysicsColliderEntry*>> kids(bodies.size());
    auto indexOf = [this](PhysicsBodyEntry* b) {
        for (size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i].get() == b) return static_cast<int>(i);
        return -1;
    };
    for (auto& c : colliders) {
        PhysicsBodyEntry* owner = findBodyFor(c->col);
        bool trig = c->col->isTrigger();
        bool mesh = c->col->shapeKind() == ColliderShape::Mesh;
        if (owner && mesh && !trig) {
            Log::warn("physics: a mesh collider under a rigid body is not supported: " + c->col->object().path());
            // Without an owner the mesh is placed as fixed scenery, so it does not become part of
            // the body. sync still follows its transform.
            owner = nullptr;
        }
        PhysicsBodyEntry* solidBody = (owner && !trig) ? owner : nullptr;
        // A trigger keeps its owner in attached but has no solidBody. Switching a collider to a
        // trigger thus takes it out of the compound and gives it an object of its own.
        bool changed = c->attached != owner || c->body != solidBody || c->trigger != trig;
        if (changed || c->shapeDirty) {
            if (c->inWorld) {
                world->removeCollisionObject(c->object.get());
                c->inWorld = false;
            }
            // The body that loses the collider needs a rebuild as well as the one that gains it.
            if (c->body && c->body != solidBody) c->body->rebuild = true;
            if (solidBody) solidBody->rebuild = true;
        }
        c->attached = owner;
        c->body = solidBody;
        c->trigger = trig;
        c->layer = c->col->object().layer;
        if (c->shapeDirty) buildShape(*c);
        if (solidBody) {
            int i = indexOf(solidBody);
            if (i >= 0) kids[i].push_back(c.get());
        } else if (!c->inWorld) {
            placeStandalone(*c);
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        PhysicsBodyEntry& b = *bodies[i];
        // Colliders without a shape must not reach buildBody, which adds each child's shape to the
        // compound.
        std::erase_if(kids[i], [](PhysicsColliderEntry* e) { return !e->shape; });
        if (kids[i] != b.children) {
            b.children = kids[i];
            b.rebuild = true;
        }
        if (b.rebuild) buildBody(b);
    }
}

void PhysicsWorldImpl::sync(float dt, bool forStep) {
    if (Physics::layerRevision() != layerRevision || Physics::gravity() != gravity ||
        Physics::bounceThreshold() != bounce) {
        layerRevision = Physics::layerRevision();
        applySettings();
        // Re-add everything so pairs are filtered again.
        for (auto& c : colliders)
            if (c->inWorld) {
                world->removeCollisionObject(c->object.get());
                c->inWorld = false;
            }
        for (auto& b : bodies) b->rebuild = true;
        membershipDirty = true;
    }
    // Layer and kind changes need a re-add so the broadphase filters the pairs again (one pass over
    // each list; a trigger switched on or off has marked its shape for rebuilding itself).
    for (auto& b : bodies) {
        if (b->inWorld && (b->obj->layer != b->layer || b->rb->isKinematic() != b->kinematic)) b->rebuild = true;
        if (b->rebuild) membershipDirty = true;
    }
    for (auto& c : colliders) {
        if (c->shapeDirty) membershipDirty = true;
        if (c->inWorld && c->obj->layer != c->layer) {
            world->removeCollisionObject(c->object.get());
            c->inWorld = false;
            membershipDirty = true;
        }
    }
    if (membershipDirty) updateMembership();
    applyIgnores();

    // Objects that code moved (a collider whose transform has not changed since its pose was read
    // is where it was).
    for (auto& c : colliders) {
        if (!c->inWorld) continue;
        const uint32_t changes = c->obj->transform().poseChanges();
        if (c->poseKnown && changes == c->poseChanges) continue;
        btTransform p = colliderPose(*c->col);
        c->poseKnown = true;
        c->poseChanges = changes;
        if (!(p == c->pose)) {
            c->pose = p;
            c->object->setWorldTransform(p);
            world->updateSingleAabb(c->object.get());
        }
    }
    for (auto& b : bodies) {
        if (!b->inWorld) continue;
        applyGravity(*b, false);
        if (b->rb->constraints() != b->constraints) applyConstraints(*b);
        const Transform& t = b->obj->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (b->showing && samePose(p, q, b->shownPos, b->shownRot)) continue;  // blended pose on show
        if (b->kinematic) {
            if (!forStep) continue;
            b->preVel = dt > 0 ? (p - b->writtenPos) / dt : Vec3();
            b->prevPos = b->writtenPos;
            b->prevRot = b->writtenRot;
            b->writtenPos = p;
            b->writtenRot = q;
            continue;
        }
        if ((p - b->writtenPos).sqrMagnitude() < 1e-10f && !samePose(p, q, b->writtenPos, b->writtenRot)) {
            // Only turned (steering a body whose rotation the solver does not drive): keep the blend.
            btTransform pose = poseOf(b->writtenPos, q);
            b->body->setWorldTransform(pose);
            b->body->setInterpolationWorldTransform(pose);
            b->body->setCenterOfMassTransform(pose);
            b->writtenRot = b->prevRot = q;
        } else if (!samePose(p, q, b->writtenPos, b->writtenRot)) {
            btTransform pose = poseOf(p, q);
            b->body->setWorldTransform(pose);
            b->body->setInterpolationWorldTransform(pose);
            b->body->setCenterOfMassTransform(pose);
            world->updateSingleAabb(b->body.get());
            b->writtenPos = b->prevPos = p;
            b->writtenRot = b->prevRot = q;
        }
    }
}

/** Nearest solid hit along a Continuous body's motion, ignoring surfaces it slides along. */
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    PhysicsBodyEntry* self;
    btVector3 dir;
    /** Only static scenery counts (bodies and colliders that move are left out). */
    bool staticOnly;
    SweepCallback(PhysicsBodyEntry* s, const btVector3& from, const btVector3& to, bool onlyStatic)
        : ClosestConvexResultCallback(from, to), self(s), dir((to - from).normalized()), staticOnly(onlyStatic) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o == self->body.get()) return false;
        if ((proxy->m_collisionFilterGroup & self->body->getBroadphaseHandle()->m_collisionFilterMask) == 0)
            return false;
        if (!self->body->checkCollideWith(o)) return false;  // a pair told to pass through
        if (staticOnly && !o->isStaticObject()) return false;
        PhysicsWorldImpl::Side a = PhysicsWorldImpl::sideOf(self->body.get());
        PhysicsWorldImpl::Side b = PhysicsWorldImpl::sideOf(o);
        if (b.trigger) return false;
        return PhysicsWorldImpl::pairWanted(a, b);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > -0.1f) return m_closestHitFraction;  // grazing or moving away
        // Already touching at the start: the step's own contact handles it, and it must not hide a
        // surface further along (a ball against the net falling onto the grass).
        if (r.m_hitFraction <= 1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

// Moves the body back or forward to just before the first surface on the way from one sphere
// centre to the other, and says whether it did. The velocity is left as it is, so the following
// step can still produce the bounce.
bool PhysicsWorldImpl::sweepTo(PhysicsBodyEntry& b, const btVector3& from, const btVector3& to, bool staticOnly) {
    btVector3 motion = to - from;
    float len = motion.length();
    // Below this length the step's own contacts are enough. With a sweep radius of 0.105 the limit
    // is 0.0525 m, so a ball at 30 m/s and a step of 0.02 s, moving 0.6 m, is swept.
    if (len <= b.sweepRadius * kSweepShare) return false;
    btSphereShape probe(b.sweepRadius);
    SweepCallback cb(&b, from, to, staticOnly);
    world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
    if (!cb.hasHit() || cb.m_closestHitFraction >= 1.0f) return false;
    // A hit halfway along 0.6 m gives a travel of 0.298. Head on, the probe stops 2 mm short,
    // while the body's shape reaches 5 mm further and so overlaps the surface by 3 mm.
    float travel = std::max(cb.m_closestHitFraction * len - kSweepBackOff, 0.0f);
    btTransform pose = b.body->getWorldTransform();
    const btVector3 centre = pose * b.sweepCentre;
    // The shift is measured from where the sphere's centre is now, which need not be from: after a
    // step the body has already moved on and is pulled back. Its rotation stays.
    pose.setOrigin(pose.getOrigin() + (from + motion / len * travel - centre));
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setCenterOfMassTransform(pose);
    world->updateSingleAabb(b.body.get());
    return true;
}

// Sweeps the motion the coming step is expected to make, using the velocity on the free axes. The
// sphere's centre is noted whether or not anything was hit, because checkSweptMotion continues
// from there.
void PhysicsWorldImpl::sweepFast(PhysicsBodyEntry& b, float dt) {
    if (b.children.empty()) return;
    btVector3 v = b.body->getLinearVelocity() * b.body->getLinearFactor();
    btVector3 from = b.body->getWorldTransform() * b.sweepCentre;
    sweepTo(b, from, from + v * dt, false);
    b.sweptFrom = b.body->getWorldTransform() * b.sweepCentre;
    b.swept = true;
}

// Clears the mark first, so that each sweepFast is followed by at most one check.
void PhysicsWorldImpl::checkSweptMotion(PhysicsBodyEntry& b) {
    if (!b.swept) return;
    b.swept = false;
    // The step moved the body on from where the sweep left it, after resolving that contact: a
    // bounce off one surface must not carry it through another (a ball off the grass into the net).
    // Only against static scenery: the bodies have moved in the step too, so a sweep against where
    // they are now would stop the ball at places they were not when it passed (a jumping wall).
    sweepTo(b, b.sweptFrom, b.body->getWorldTransform() * b.sweepCentre, true);
}

void PhysicsWorldImpl::step(float dt) {
    restorePhysicsPoses();
    sync(dt, true);
    for (auto& b : bodies) {
        if (!b->inWorld) continue;
        if (b->kinematic) continue;
        Rigidbody* rb = b->rb;
        // Locked axes neither move nor turn, whatever velocity code set.
        btVector3 v = b->body->getLinearVelocity() * b->body->getLinearFactor();
        btVector3 w = b->body->getAngularVelocity() * b->body->getAngularFactor();
        if (rb->drag() > 0) v /= (1.0f + rb->drag() * dt);
        if (rb->angularDrag() > 0) w /= (1.0f + rb->angularDrag() * dt);
        Vec3 wc = fromBt(w);
        rb->clampAngular(wc);
        b->body->setLinearVelocity(v);
        b->body->setAngularVelocity(toBt(wc));
        b->preVel = fromBt(v);
        if (rb->collisionDetection() == CollisionDetection::Continuous) sweepFast(*b, dt);
    }
    world->stepSimulation(dt, 1, dt);
    ++steps;
    for (auto& b : bodies)
        if (b->inWorld && !b->kinematic) checkSweptMotion(*b);
    // Dynamic bodies write their pose back.
    for (auto& b : bodies) {
        if (!b->inWorld || b->kinematic) continue;
        const btTransform& t = b->body->getWorldTransform();
        Vec3 p = fromBt(t.getOrigin());
        Quat q = fromBt(t.getRotation());
        b->prevPos = b->writtenPos;
        b->prevRot = b->writtenRot;
        b->writtenPos = p;
        b->writtenRot = q;
        b->showing = false;
        b->obj->transform().setPositionAndRotation(p, q);
        Vec3 w = fromBt(b->body->getAngularVelocity());
        Vec3 wc = w;
        b->rb->clampAngular(wc);
        if (!(wc == w)) b->body->setAngularVelocity(toBt(wc));
    }
    dispatchContacts();
}

// ---------------------------------------------------------------- contacts

namespace {

/** The objects told of a collider's contacts: its own, and its body's when that is another. */
int collectTargets(Collider* c, Object* (&out)[2]) {
    int n = 0;
    out[n++] = &c->object();
    if (Rigidbody* rb = c->attachedRigidbody())
        if (&rb->object() != &c->object()) out[n++] = &rb->object();
    return n;
}

/** Calls f on every active, enabled component of the collider's targets that may have the callback
 *  (a Component::kLacks* bit); only the components there when each target's turn comes. */
template <class F>
void notifyObjects(Collider* self, uint16_t callback, F&& f) {
    Object* targets[2];
    const int n = collectTargets(self, targets);
    for (int t = 0; t < n; ++t) {
        Object* o = targets[t];
        // Tested at each target's turn, because callbacks on the first one may have destroyed or
        // switched off the second.
        if (!o->alive() || !o->activeInHierarchy()) continue;
        // By index up to the count at the start: components a callback adds are not told (the list
        // only grows while contacts are told).
        const size_t count = o->components().size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = o->components()[i].get();
            if (!c->lacks(callback) && c->isActiveAndEnabled()) f(c);
        }
    }
}

/** Whether notifyObjects would call anyone at all. */
bool anyoneTold(Collider* self, uint16_t callback) {
    Object* targets[2];
    const int n = collectTargets(self, targets);
    for (int t = 0; t < n; ++t) {
        Object* o = targets[t];
        if (!o->alive() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (!c->lacks(callback) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

uint16_t PhysicsWorldImpl::heard(PhysicsColliderEntry* e, Collider* c) {
    if (e && e->hearsEpoch == SceneEpochs::structure && e->hearsMembership == membershipUpdates) return e->hears;
    constexpr uint16_t kAll = Component::kLacksCollisionEnter | Component::kLacksCollisionStay |
                              Component::kLacksCollisionExit | Component::kLacksTriggerEnter |
                              Component::kLacksTriggerStay | Component::kLacksTriggerExit;
    uint16_t hears = 0;
    Object* targets[2];
    const int n = collectTargets(c, targets);
    for (int t = 0; t < n; ++t)
        for (const auto& comp : targets[t]->components())
            for (uint16_t bit = 1; bit <= Component::kLacksTriggerExit; bit = static_cast<uint16_t>(bit << 1))
                if ((kAll & bit) && !comp->lacks(bit)) hears |= bit;
    if (e) {
        e->hears = hears;
        e->hearsEpoch = SceneEpochs::structure;
        e->hearsMembership = membershipUpdates;
    }
    return hears;
}

bool PhysicsWorldImpl::mayHear(PhysicsColliderEntry* e, Collider* c, uint16_t callback) {
    return (heard(e, c) & callback) != 0;
}

// The exact test after mayHear's quick one. Setting the epoch to 0 makes heard collect the bits
// again next time.
bool PhysicsWorldImpl::toldOrForget(Collider* c, uint16_t callback) {
    if (anyoneTold(c, callback)) return true;
    // The kept answer said someone might be: a component may since have shown it lacks the callback.
    if (PhysicsColliderEntry* e = c->entry_) e->hearsEpoch = 0;
    return false;
}

bool PhysicsWorldImpl::live(Collider* c) {
    return c && c->entry_ && !c->entry_->removed && c->isActiveAndEnabled();
}

void PhysicsWorldImpl::dispatchContacts() {
    hits.clear();
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        Side s0 = sideOf(o0), s1 = sideOf(o1);
        if (!pairWanted(s0, s1)) continue;
        bool trig = s0.trigger || s1.trigger;
        // A trigger pair needs its first overlapping point only (its hits carry no points).
        const PhysicsColliderEntry* lastA = nullptr;
        const PhysicsColliderEntry* lastB = nullptr;
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            float d = p.getDistance();
            if (trig ? d > 0.0f : d > kTouchDistance) continue;
            // The colliders' records give their registration numbers without reading the colliders.
            PhysicsColliderEntry* ea = entryOf(o0, p.m_index0);
            PhysicsColliderEntry* eb = entryOf(o1, p.m_index1);
            Collider* a = ea ? ea->col : nullptr;
            Collider* b = eb ? eb->col : nullptr;
            if (!a || !b || a == b) continue;
            if (trig && ea == lastA && eb == lastB) continue;
            lastA = ea;
            lastB = eb;
            const uint64_t na = ea->serial, nb = eb->serial;
            bool swap = na > nb;
            Hit& h = hits.emplace_back();
            h.order = static_cast<uint32_t>(hits.size() - 1);
            PairState& ps = h.pair;
            ps.sa = swap ? nb : na;
            ps.sb = swap ? na : nb;
            ps.a = swap ? b : a;
            ps.b = swap ? a : b;
            ps.ea = swap ? eb : ea;
            ps.eb = swap ? ea : eb;
            ps.trigger = trig;
            PhysicsBodyEntry* ba = (swap ? s1 : s0).body;
            PhysicsBodyEntry* bb = (swap ? s0 : s1).body;
            ps.velA = ba ? ba->preVel : Vec3();
            ps.velB = bb ? bb->preVel : Vec3();
            if (trig) continue;
            // Points of ps.a: the manifold's A side unless swapped.
            Vec3 pa = fromBt(p.getPositionWorldOnA()), pb = fromBt(p.getPositionWorldOnB());
            Vec3 nB = fromBt(p.m_normalWorldOnB);  // from B towards A
            ContactPoint& cp = h.point;
            cp.point = (pa + pb) * 0.5f;
            cp.separation = d;
            cp.normal = swap ? -nB : nB;  // from ps.b towards ps.a
            cp.thisCollider = ps.a;
            cp.otherCollider = ps.b;
        }
    }
    // The pairs in key order, each as its first hit found it, with its points in the order found.
    hitKeys.clear();
    for (const Hit& h : hits) hitKeys.push_back({h.pair.sa, h.pair.sb, h.order});
    std::sort(hitKeys.begin(), hitKeys.end(), [](const HitKey& x, const HitKey& y) {
        if (x.sa != y.sa) return x.sa < y.sa;
        if (x.sb != y.sb) return x.sb < y.sb;
        return x.order < y.order;
    });
    nowPairs.clear();
    points.clear();
    for (const HitKey& key : hitKeys) {
        const Hit& h = hits[key.order];
        if (nowPairs.empty() || nowPairs.back().sa != h.pair.sa || nowPairs.back().sb != h.pair.sb) {
            nowPairs.push_back(h.pair);
            nowPairs.back().first = static_cast<uint32_t>(points.size());
            nowPairs.back().count = 0;
        }
        if (h.pair.trigger) continue;
        points.push_back(h.point);
        ++nowPairs.back().count;
    }

    auto byKey = [](const PairState& x, const PairState& y) { return x.before(y); };
    auto holds = [&byKey](const std::vector<PairState>& list, const PairState& ps) {
        auto it = std::lower_bound(list.begin(), list.end(), ps, byKey);
        return it != list.end() && it->sa == ps.sa && it->sb == ps.sb;
    };
    ++dispatching;
    // Enter and stay. Each pair is told from a copy: what a notice does may change the lists.
    for (size_t i = 0; i < nowPairs.size(); ++i) {
        PairState ps = nowPairs[i];
        deliver(ps, holds(pairs, ps) ? Phase::Stay : Phase::Enter);
    }
    // Exit.
    for (size_t i = 0; i < pairs.size(); ++i) {
        PairState ps = pairs[i];
        if (!holds(nowPairs, ps)) deliver(ps, Phase::Exit);
    }
    --dispatching;
    pairs.swap(nowPairs);
    purge();
}

void PhysicsWorldImpl::deliver(PairState& ps, Phase phase) {
    const uint16_t callback = ps.trigger ? (phase == Phase::Enter  ? Component::kLacksTriggerEnter
                                            : phase == Phase::Stay ? Component::kLacksTriggerStay
                                                                   : Component::kLacksTriggerExit)
                                         : (phase == Phase::Enter  ? Component::kLacksCollisionEnter
                                            : phase == Phase::Stay ? Component::kLacksCollisionStay
                                                                   : Component::kLacksCollisionExit);
    // Nobody on either side has the callback (a body resting on the grass, most steps): nothing to
    // make or tell. While one side's callbacks run no other side can gain a listener unless one ran.
    // Asked before whether both colliders are still live, which reads more of them.
    if (!mayHear(ps.eb, ps.b, callback) && !mayHear(ps.ea, ps.a, callback)) return;
    if (!live(ps.a) || !live(ps.b)) return;
    if (!toldOrForget(ps.b, callback) && !toldOrForget(ps.a, callback)) return;
    if (ps.trigger) {
        auto send = [phase, callback](Collider* self, Collider* other) {
            notifyObjects(self, callback, [&](Component* c) {
                if (!live(other)) return;
                if (phase == Phase::Enter)
                    c->onTriggerEnter(*other);
                else if (phase == Phase::Stay)
                    c->onTriggerStay(*other);
                else
                    c->onTriggerExit(*other);
            });
        };
        send(ps.a, ps.b);
        if (live(ps.a) && live(ps.b)) send(ps.b, ps.a);
        return;
    }
    Collision ca, cb;
    ca.collider = ps.b;
    ca.rigidbody = ps.b->attachedRigidbody();
    ca.relativeVelocity = ps.velA - ps.velB;
    cb.collider = ps.a;
    cb.rigidbody = ps.a->attachedRigidbody();
    cb.relativeVelocity = ps.velB - ps.velA;
    if (phase != Phase::Exit) {
        ca.contacts.assign(points.begin() + ps.first, points.begin() + ps.first + ps.count);
        cb.contacts.reserve(ps.count);
        for (const ContactPoint& p : ca.contacts) {
            ContactPoint q = p;
            q.normal = -p.normal;
            q.thisCollider = ps.b;
            q.otherCollider = ps.a;
            cb.contacts.push_back(q);
        }
    }
    auto send = [phase, callback](Collider* self, Collider* other, const Collision& col) {
        notifyObjects(self, callback, [&](Component* c) {
            if (!live(other)) return;
            if (phase == Phase::Enter)
                c->onCollisionEnter(col);
            else if (phase == Phase::Stay)
                c->onCollisionStay(col);
            else
                c->onCollisionExit(col);
        });
    };
    send(ps.a, ps.b, ca);
    if (live(ps.a) && live(ps.b)) send(ps.b, ps.a, cb);
}

// ---------------------------------------------------------------- interpolation

void PhysicsWorldImpl::showInterpolated() {
    float dt = Time::fixedDeltaTime();
    if (dt <= 0) return;
    // The share of the next step that has passed: the accumulator, not the difference of the two
    // clocks, which a scene load (that restarts the accumulator) would leave off by its leftover.
    float alpha = Mathf::clamp01(static_cast<float>(Time::sinceFixedStep() / dt));
    for (auto& b : bodies) {
        if (!b->inWorld || b->kinematic || !b->rb->interpolate()) continue;
        Transform& t = b->obj->transform();
        if (!samePose(t.position(), t.rotation(), b->writtenPos, b->writtenRot)) continue;  // code moved it
        b->shownPos = Vec3::lerpUnclamped(b->prevPos, b->writtenPos, alpha);
        b->shownRot = Quat::slerp(b->prevRot, b->writtenRot, alpha);
        t.setPositionAndRotation(b->shownPos, b->shownRot);
        b->showing = true;
    }
}

void PhysicsWorldImpl::restorePhysicsPoses() {
    for (auto& b : bodies) {
        if (!b->showing) continue;
        b->showing = false;
        if (!b->rb) continue;
        Transform& t = b->obj->transform();
        if (samePose(t.position(), t.rotation(), b->shownPos, b->shownRot))
            t.setPositionAndRotation(b->writtenPos, b->writtenRot);
    }
}

// ---------------------------------------------------------------- system

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}
// Defined here because unique_ptr needs the complete PhysicsWorldImpl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Null without an engine, so callers must test the result.
PhysicsWorld* PhysicsWorld::current() {
    return Engine::exists() ? Engine::get().system<PhysicsWorld>() : nullptr;
}

// Game code that runs after this reads the physics pose instead of the one shown in the last
// frame.
void PhysicsWorld::earlyUpdate() {
    impl_->restorePhysicsPoses();
}
void PhysicsWorld::fixedStep(float dt) {
    impl_->step(dt);
}
void PhysicsWorld::update() {
    impl_->showInterpolated();
}
void PhysicsWorld::sceneUnloaded() {
    impl_->restartWorld();
}
uint64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}
// Counts entries, so a body removed inside a contact callback is included until the callbacks are
// over.
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
// Lets code see moved colliders and bodies without a step. The dt of 0 is harmless, because
// kinematic speeds are worked out only when forStep is true.
void PhysicsWorld::sync() {
    impl_->sync(0.0f, false);
}

}  // namespace eng
