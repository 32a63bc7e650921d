/*
 * Holds the process-wide physics settings and answers ray and sphere queries against the current
 * world. A query first checks its input and works out its end points, then gets the synced world,
 * then runs a Bullet test whose callback filters hits by layer and trigger. The filter works
 * twice: roughly per broadphase proxy, then exactly per collider hit. Changes to layer pairs,
 * gravity or the bounce threshold raise one shared revision number, by which a reader can tell
 * that its copy is out of date.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Layers.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

/** Process-wide physics settings (like project settings: scenes share them). */
struct Settings {
    // Row a has bit b set when layers a and b collide. The matrix must stay symmetric, so a change
    // to one row needs the matching change in the other.
    std::array<LayerMask, Physics::maxLayers> matrix;
    Vec3 gravity{0, -9.81f, 0};
    float bounce = 2.0f;
    uint32_t revision = 1;
    Settings() { reset(); }
    // Restores the layer pairs only; gravity and bounce keep their values. The constructor runs
    // this too, so the first revision anyone sees is 2.
    void reset() {
        matrix.fill(Physics::allLayers);
        ++revision;
    }
};

// Built on first use, so static initialisers elsewhere can call the setters without depending on
// initialisation order.
Settings& settings() {
    static Settings s;
    return s;
}

/** Longest ray or sweep a query takes (metres): "infinite" queries stop here. */
constexpr float kMaxQueryDistance = 10000.0f;

bool accepts(Collider* c, LayerMask mask, QueryTriggers triggers) {
    // Must come first, because the lines below read through c.
    if (!PhysicsWorldImpl::live(c)) return false;
    int layer = c->object().layer;
    // The range is checked before the shift, since shifting by a negative or too large count is
    // undefined. Layer 9 passes when the mask contains 0x200.
    if (layer < 0 || layer >= Physics::maxLayers || (mask & (1u << layer)) == 0) return false;
    return triggers == QueryTriggers::Collide || !c->isTrigger();
}

// A lone collider is decided here. A body always passes, because its children may differ in layer
// and trigger flag, and addSingleResult then judges the child that was hit. Objects with any other
// tag are skipped.
bool proxyMayPass(btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kPhysTagCollider)
        return accepts(static_cast<PhysicsColliderEntry*>(o->getUserPointer())->col, mask, triggers);
    return o->getUserIndex() == kPhysTagBody;  // children are checked one by one
}

/** Ray hits filtered by layer and trigger, nearest only or all. */
struct RayCallback : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    bool all;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit> hits;
    RayCallback(LayerMask m, QueryTriggers t, bool a, const btVector3& f, const btVector3& e)
        : mask(m), triggers(t), all(a), from(f), to(e), length((e - f).length()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxyMayPass(proxy, mask, triggers); }
    // Bullet takes the returned fraction as the new limit of the search. Returning
    // m_closestHitFraction unchanged therefore ignores a hit without shortening the ray.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's number in this field, which lets colliderOf
        // find the collider within a body; -1 means there is no such detail.
        int idx = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorldImpl::colliderOf(r.m_collisionObject, idx);
        if (!accepts(c, mask, triggers)) return m_closestHitFraction;
        // The limit is a share of the ray's length: 0.01 mm on a 10 m ray, 1 cm on the longest ray
        // of 10000 m.
        if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;  // starts inside
        if (!all && r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        // Bullet may report the normal in the object's own space; the object's rotation then turns
        // it into world space.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        h.point = fromBt(from.lerp(to, r.m_hitFraction));
        h.normal = fromBt(n.normalized());
        h.distance = r.m_hitFraction * length;
        h.collider = c;
        // The base class's hasHit tests this pointer.
        m_collisionObject = r.m_collisionObject;
        // The limit stays where it was, so hits behind this one are still reported.
        if (all) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        // Replaces the earlier hit, so hits has at most one entry and its front is the nearest.
        hits.assign(1, h);
        return r.m_hitFraction;
    }
};

/** Nearest hit of a swept sphere, filtered by layer and trigger. */
struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    float length;
    bool found = false;
    RaycastHit hit;
    SweepQuery(LayerMask m, QueryTriggers t, float len) : mask(m), triggers(t), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxyMayPass(proxy, mask, triggers); }
    // Keeps the nearest hit as the ray callback does, but has no cut-off near the start: a hit
    // reported at fraction 0 is kept, with distance 0.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int idx = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorldImpl::colliderOf(r.m_hitCollisionObject, idx);
        if (!accepts(c, mask, triggers)) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        found = true;
        hit.point = fromBt(r.m_hitPointLocal);
        hit.normal = fromBt(n.normalized());
        // This is how far the sphere's centre travels, not the distance to the touching point. A
        // sphere of radius 0.5 sent straight at a wall 5 m away gives 4.5.
        hit.distance = r.m_hitFraction * length;
        hit.collider = c;
        return r.m_hitFraction;
    }
};

// Every query gets its world here, so none can skip the sync. Null means there is no current
// world, which the queries report as no hit.
PhysicsWorldImpl* queryWorld() {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w) return nullptr;
    w->sync();
    return &w->impl();
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
// Needs a filled hit: unlike rigidbody, it does not check for a null collider.
Object& RaycastHit::object() const {
    return collider->object();
}

// Asking again for a known name returns the same number, so callers need not coordinate. An empty
// name never takes a slot.
int Physics::defineLayer(const std::string& name) {
    int i = nameToLayer(name);
    if (i >= 0 || name.empty()) return i;
    // Layers below 8 are the engine's own (Default, TransparentFX, UI, ...).
    for (int k = 8; k < maxLayers; ++k)
        if (Layers::layerToName(k).empty()) {
            // Only a name: a new layer collides with every layer, as an unnamed one did, so the
            // world keeps its pairs (re-adding everything would upset an attempt under way).
            Layers::setName(k, name);
            return k;
        }
    // Every slot from 8 up already has a name.
    return -1;
}

int Physics::nameToLayer(const std::string& name) {
    return Layers::nameToLayer(name);
}

std::string Physics::layerToName(int layer) {
    return Layers::layerToName(layer);
}

LayerMask Physics::getMask(std::initializer_list<const char*> names) {
    return Layers::getMask(names);
}

// Both rows are written to keep the matrix symmetric: ignoring layers 8 and 9 clears 0x200 in row
// 8 and 0x100 in row 9. The two layers may be the same.
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= maxLayers || b >= maxLayers) return;
    Settings& s = settings();
    auto before = s.matrix;
    if (ignore) {
        s.matrix[a] &= ~(1u << b);
        s.matrix[b] &= ~(1u << a);
    } else {
        s.matrix[a] |= 1u << b;
        s.matrix[b] |= 1u << a;
    }
    // Repeating a setting that already holds leaves the revision alone, so readers are not made to
    // redo work.
    if (s.matrix != before) ++s.revision;
}

// The pair goes to the current world, not to the shared settings; with no world the call does
// nothing and is not remembered.
void Physics::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().ignoreCollision(a, b, ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    if (a < 0 || b < 0 || a >= maxLayers || b >= maxLayers) return false;
    return (settings().matrix[a] & (1u << b)) == 0;
}

// A layer out of range gets an empty mask, so it collides with nothing.
LayerMask Physics::collisionMask(int layer) {
    if (layer < 0 || layer >= maxLayers) return 0;
    return settings().matrix[layer];
}

// Covers more than layers: gravity and the bounce threshold raise it too. Compare it for
// inequality with a remembered value.
uint32_t Physics::layerRevision() {
    return settings().revision;
}

// Layer names are kept, and the revision rises even if no pair had been changed.
void Physics::resetLayers() {
    settings().reset();
}

Vec3 Physics::gravity() {
    return settings().gravity;
}
void Physics::setGravity(const Vec3& g) {
    settings().gravity = g;
    ++settings().revision;
}
float Physics::bounceThreshold() {
    return settings().bounce;
}
void Physics::setBounceThreshold(float v) {
    settings().bounce = std::max(v, 0.0f);
    ++settings().revision;
}

static bool rayEnds(const Vec3& origin, const Vec3& direction, float maxDistance, btVector3& from, btVector3& to) {
    Vec3 d = direction.normalized();
    // A normalised direction has squared length 1, so 0.5 separates it clearly from a zero vector.
    // Writing the distance test as !(x > 0) also refuses NaN.
    if (d.sqrMagnitude() < 0.5f || !origin.isFinite() || !(maxDistance > 0)) return false;
    // An infinite distance becomes 10000 m here; infinity itself would give an unusable end point.
    float len = std::min(maxDistance, kMaxQueryDistance);
    from = toBt(origin);
    to = toBt(origin + d * len);
    return true;
}

// On a miss *hit is left untouched, so callers must check the result before reading it. A null hit
// asks only whether something is in the way.
bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    btVector3 from, to;
    if (!rayEnds(origin, direction, maxDistance, from, to)) return false;
    PhysicsWorldImpl* w = queryWorld();
    if (!w) return false;
    RayCallback cb(mask, triggers, false, from, to);
    w->world->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    if (hit) *hit = cb.hits.front();
    return true;
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) {
    btVector3 from, to;
    if (!rayEnds(origin, direction, maxDistance, from, to)) return {};
    PhysicsWorldImpl* w = queryWorld();
    if (!w) return {};
    RayCallback cb(mask, triggers, true, from, to);
    w->world->rayTest(from, to, cb);
    // Bullet reports hits in no useful order. Hits are not merged per collider, so a mesh crossed
    // at several triangles can appear several times.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.hits;
}

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance,
                         LayerMask mask, QueryTriggers triggers) {
    btVector3 from, to;
    if (!(radius > 0) || !rayEnds(origin, direction, maxDistance, from, to)) return false;
    PhysicsWorldImpl* w = queryWorld();
    if (!w) return false;
    btSphereShape probe(radius);
    SweepQuery cb(mask, triggers, (to - from).length());
    // Both transforms use the identity rotation, since turning a sphere changes nothing; only the
    // path of its centre matters.
    w->world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                              btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
    if (!cb.found) return false;
    if (hit) *hit = cb.hit;
    return true;
}

}  // namespace eng
