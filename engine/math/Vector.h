/*
 * Supplies small float vectors that are passed around as plain values: the binary operators return
 * new vectors, while the compound ones change the left side and return it. Helpers that divide by
 * a length test it first and fall back to zero or to the target, whereas the division operators do
 * not test their divisor. The clamped interpolations and the angle functions rely on Mathf for
 * range limits and degrees. Conversions between the sizes drop or fill components and never
 * rescale them.
 */
#pragma once
// 2D, 3D and 4D vectors. The world is left-handed: +x right, +y up, +z forward
// (the attack in the kick scene runs towards +z).

#include "engine/math/Mathf.h"

#include <cmath>
#include <functional>

namespace eng {

/** A 2D vector: screen points, view ratios, UI sizes. */
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: with IEEE floats a zero gives infinities or NaN, so callers must
    // rule it out.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, with no tolerance; a vector holding NaN is not even equal to
    // itself.
    constexpr bool operator==(const Vec2&) const = default;

    // Needs no square root, so it suits comparing lengths, provided the other side is squared too.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /** Unit vector, or zero for a vector too short to have a direction. */
    Vec2 normalized() const {
        float m = magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison and also
        // gives zero.
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) {
        // Keeps the result on the segment: t = 1.5 gives b, where lerpUnclamped would go half as
        // far again.
        t = Mathf::clamp01(t);
        return a + (b - a) * t;
    }
    static Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /** Unsigned angle in degrees; 0 when either vector is zero. */
    static float angle(Vec2 a, Vec2 b) {
        // One root of the product gives both lengths multiplied: for (1, 0) and (0, 2) it is 2,
        // the dot product is 0 and the angle 90.
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine just past 1 for parallel vectors, and acos would then
        // return NaN.
        return std::acos(Mathf::clamp(dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Vec2 moveTowards(Vec2 cur, Vec2 target, float maxDelta) {
        Vec2 d = target - cur;
        float m = d.magnitude();
        // Landing exactly on target avoids overshoot. The zero test matters when maxDelta is
        // negative, since the first test then fails and the step below would divide by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

/** A 3D vector in metres (positions), metres per second (velocities) or plain directions. */
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D value never turns into a 3D one unnoticed; the result lies in the z = 0
    // plane.
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    // Index 0 is x and 1 is y; every other value selects z, with no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vec2 xy() const { return {x, y}; }
    // Flattens onto the ground plane, so the z component ends up in Vec2::y: (1, 2, 3) gives (1,
    // 3).
    constexpr Vec2 xz() const { return {x, z}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /** Unit vector, or zero for a vector too short to have a direction (never NaN). */
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    // A vector too short to have a direction is overwritten with zero, so its old value is lost.
    void normalize() { *this = normalized(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments matters: right cross up gives forward, and swapping them gives back.
    // Parallel inputs give zero.
    static Vec3 cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }
    static Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
        t = Mathf::clamp01(t);
        return a + (b - a) * t;
    }
    static Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    /** Unsigned angle in degrees between two directions; 0 when either is zero. */
    static float angle(const Vec3& a, const Vec3& b) {
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::clamp(dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /** Angle from a to b, positive when turning about axis by the left-hand rule. */
    static float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
        float u = angle(a, b);
        Vec3 c = cross(a, b);
        // Only the sign of this dot product counts, so axis need not be unit length. From forward
        // to right about up, the cross product is (0, 1, 0) and the result +90; the reverse gives
        // -90. When the product is zero, as for opposite directions, the angle stays positive.
        return dot(axis, c) < 0.0f ? -u : u;
    }
    static Vec3 moveTowards(const Vec3& cur, const Vec3& target, float maxDelta) {
        Vec3 d = target - cur;
        float m = d.magnitude();
        // As in Vec2, a target within reach is returned exactly; otherwise the step has length
        // maxDelta. From zero towards (3, 4, 0) with maxDelta 1 the result is (0.6, 0.8, 0).
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static Vec3 project(const Vec3& v, const Vec3& onNormal) {
        float s = dot(onNormal, onNormal);
        if (s < 1e-15f) return {};
        // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) on (2,
        // 0, 0) gives 6 / 4 = 1.5 times the normal, which is (3, 0, 0).
        return onNormal * (dot(v, onNormal) / s);
    }
    // Removes the part along the normal. A near-zero normal projects to zero, so v comes back
    // unchanged.
    static Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - project(v, planeNormal); }
    // Needs a unit normal: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0), but against (0, 2, 0) it
    // would give (1, 7, 0).
    static Vec3 reflect(const Vec3& dir, const Vec3& normal) { return dir - normal * (2.0f * dot(normal, dir)); }
    static Vec3 clampMagnitude(const Vec3& v, float maxLength) {
        float s = v.sqrMagnitude();
        // Comparing squares leaves the root to vectors that are too long. (3, 4, 0) limited to 2
        // has 25 > 4 and becomes (1.2, 1.6, 0). Squaring hides the sign of maxLength, so it must
        // not be negative.
        if (s > maxLength * maxLength) return v / std::sqrt(s) * maxLength;
        return v;
    }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
    // 3, 0).
    static Vec3 min(const Vec3& a, const Vec3& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vec3 max(const Vec3& a, const Vec3& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    /** Spherical interpolation of directions (lengths interpolate linearly). */
    static Vec3 slerp(const Vec3& a, const Vec3& b, float t);
    /** Turns cur towards target by at most maxRadians, changing length by at most maxMag. */
    static Vec3 rotateTowards(const Vec3& cur, const Vec3& target, float maxRadians, float maxMag);
    static Vec3 smoothDamp(const Vec3& cur, const Vec3& target, Vec3& velocity, float smoothTime, float dt,
                           float maxSpeed = Mathf::Infinity);

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
};
inline constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}

/** A 4D vector (homogeneous points, shader parameters). */
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // By the usual homogeneous convention w is 1 for points, which translation moves, and 0 for
    // directions, which it leaves alone.
    constexpr Vec4(const Vec3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), so a projected point still
    // needs its perspective divide.
    constexpr Vec3 xyz() const { return {x, y, z}; }
    constexpr Vec4 operator+(const Vec4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;
};

}  // namespace eng
