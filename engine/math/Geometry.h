#pragma once
// Rays, planes, rectangles and boxes.

#include "engine/math/Vector.h"

#include <optional>

namespace eng {

/** A half line from origin along a unit direction. */
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(d.normalized()) {}
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

/** A plane n·p + distance = 0 with unit normal n. */
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Plane() = default;
    Plane(const Vec3& n, const Vec3& pointOnPlane)
        : normal(n.normalized()), distance(-Vec3::dot(normal, pointOnPlane)) {}
    float getDistanceToPoint(const Vec3& p) const { return Vec3::dot(normal, p) + distance; }
    /** Distance along the ray to the plane, or nothing when parallel or behind. */
    std::optional<float> raycast(const Ray& r) const {
        float vdot = Vec3::dot(r.direction, normal);
        float ndot = -Vec3::dot(r.origin, normal) - distance;
        if (std::fabs(vdot) < 1e-7f) return std::nullopt;
        float t = ndot / vdot;
        if (t < 0) return std::nullopt;
        return t;
    }
};

/** An axis-aligned rectangle: x, y of its lower-left corner, width and height. */
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/** An axis-aligned box given by centre and half extents. */
struct Bounds {
    Vec3 center;
    Vec3 extents;
    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool contains(const Vec3& p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    void encapsulate(const Vec3& p) {
        Vec3 lo = Vec3::min(min(), p), hi = Vec3::max(max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};

}  // namespace eng
