#pragma once
// The physics world as game code sees it: named layers and which pairs of
// layers collide, gravity, ray casts and sphere sweeps. The world itself is
// the PhysicsWorld system (engine/physics/PhysicsWorld.h); without one the
// queries find nothing.

#include "engine/math/Geometry.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace eng {

class Collider;
class Object;
class Rigidbody;

/** Bit n stands for layer n. */
using LayerMask = uint32_t;

/** Whether a query sees trigger colliders. */
enum class QueryTriggers { Collide, Ignore };

/** What a ray cast or sweep hit. */
struct RaycastHit {
    Vec3 point;          ///< world point of the hit (for a sweep: the contact point)
    Vec3 normal;         ///< surface normal at the hit, unit
    float distance = 0;  ///< along the ray from its origin (for a sweep: how far the sphere travelled)
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Object& object() const;
};

/** Layers, the collision matrix, gravity and queries. */
class Physics {
public:
    static constexpr int maxLayers = 32;
    static constexpr LayerMask allLayers = 0xFFFFFFFFu;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    /** Names a layer (the first free index from 8, in eng::Layers, which the renderer shares) or
     *  returns the index it already has; -1 when all are named. */
    static int defineLayer(const std::string& name);
    /** Index of a named layer, or -1 ("Default" is 0). */
    static int nameToLayer(const std::string& name);
    /** Name of a layer, empty when unnamed. */
    static std::string layerToName(int layer);
    /** Mask of the named layers; unknown names add nothing. */
    static LayerMask getMask(std::initializer_list<const char*> names);
    /** Whether objects on layers a and b pass through each other (every pair collides by default). */
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    /** Whether what holds a and what holds b (their bodies, or a fixed collider itself) pass through
     *  each other: no contact between them and no stop in the fast-body sweep, until set back. Both
     *  must be in the world (enabled, in an active object); a contact under way ends at once. */
    static void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    /** Layers that layer collides with. */
    static LayerMask collisionMask(int layer);
    /** Changes whenever the matrix, gravity or the bounce threshold changes (naming a layer does not:
     *  it collides with every layer, as it did unnamed). */
    static uint32_t layerRevision();
    /** Makes every pair of layers collide again (tests); names stay. */
    static void resetLayers();

    /** World gravity for bodies that use it, m/s² ((0, -9.81, 0) unless set). */
    static Vec3 gravity();
    static void setGravity(const Vec3& g);
    /** Contacts approaching slower than this (m/s) do not bounce (2 unless set). */
    static float bounceThreshold();
    static void setBounceThreshold(float metresPerSecond);

    /** Nearest hit of a ray; false when nothing on the mask lies within maxDistance.
     *  A zero direction hits nothing. Colliders the ray starts inside are not hit. */
    static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit = nullptr,
                        float maxDistance = infinity, LayerMask mask = allLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = infinity,
                        LayerMask mask = allLayers, QueryTriggers triggers = QueryTriggers::Collide) {
        return raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
    }
    /** Every hit of a ray, nearest first. */
    static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = infinity,
                                              LayerMask mask = allLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    /** First hit of a sphere of radius moved from origin along direction. */
    static bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit = nullptr,
                           float maxDistance = infinity, LayerMask mask = allLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace eng
