#pragma once
// Rotations. Euler angles are degrees applied about z, then x, then y; a
// positive turn about +y takes +z towards +x (left-handed, clockwise seen
// from above).

#include "engine/math/Vector.h"

namespace eng {

/** A unit quaternion rotation. */
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    /** Rotation by angle degrees about axis. A zero axis gives the identity. */
    static Quat angleAxis(float degrees, const Vec3& axis);
    /** From Euler angles in degrees (z first, then x, then y). */
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
    /** The rotation whose forward (+z) is forward and whose up is as close to up as possible.
     *  A zero forward gives the identity. */
    static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
    /** The shortest rotation that turns direction a onto direction b. */
    static Quat fromToRotation(const Vec3& a, const Vec3& b);
    static Quat slerp(const Quat& a, const Quat& b, float t);
    static Quat lerp(const Quat& a, const Quat& b, float t);
    static Quat inverse(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /** Angle in degrees between two rotations. */
    static float angle(const Quat& a, const Quat& b);
    static Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

    /** Euler angles in degrees, each in 0..360. */
    Vec3 eulerAngles() const;
    Quat normalized() const;

    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(const Vec3& v) const {
        // v' = v + 2w(q x v) + 2(q x (q x v))
        Vec3 q{x, y, z};
        Vec3 t = Vec3::cross(q, v) * 2.0f;
        return v + t * w + Vec3::cross(q, t);
    }
    constexpr bool operator==(const Quat&) const = default;
};

}  // namespace eng
