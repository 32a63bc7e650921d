#pragma once
// Small geometry used by the kick input, the kick scene and the AI: where a
// straight line meets a plane, taken at the signed distance (ahead of or behind
// the start), and turning a body in the horizontal plane.

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include <cmath>

namespace eng {
class Transform;
}

/** Static geometry helpers. */
class GeometryUtil {
public:
    /** Signed distance along dir (any length) from origin to the plane; 0 when parallel. */
    static float signedDistance(const eng::Plane& plane, const eng::Vec3& origin, const eng::Vec3& dir) {
        eng::Vec3 d = dir.normalized();
        float vdot = eng::Vec3::dot(d, plane.normal);
        if (std::fabs(vdot) < 1e-7f) return 0;
        return (-eng::Vec3::dot(origin, plane.normal) - plane.distance) / vdot;
    }
    /** The point where the line through origin along dir meets the plane (origin when parallel). */
    static eng::Vec3 linePlane(const eng::Plane& plane, const eng::Vec3& origin, const eng::Vec3& dir) {
        return origin + dir.normalized() * signedDistance(plane, origin, dir);
    }
    /** The same with the horizontal parts only (y = 0). */
    static eng::Vec3 flat(const eng::Vec3& v) { return {v.x, 0, v.z}; }
};

namespace ai {
/** The horizontal part of v. */
inline eng::Vec3 flat(const eng::Vec3& v) {
    return {v.x, 0, v.z};
}
/** The horizontal unit vector from a to b (zero when they coincide). */
eng::Vec3 flatDir(const eng::Vec3& a, const eng::Vec3& b);
/** Turns t at once to look at target horizontally (nothing when target is straight above or below). */
void faceFlat(eng::Transform& t, const eng::Vec3& target);
/** Turns t at once to look along dir horizontally (nothing for a vertical or zero dir). */
void faceDir(eng::Transform& t, const eng::Vec3& dir);
/** A rotation about the vertical axis. */
inline eng::Quat yaw(float degrees) {
    return eng::Quat::angleAxis(degrees, eng::Vec3::up());
}
}  // namespace ai
