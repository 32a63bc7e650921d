/*
 * Builds, blends and applies 3D rotations and transforms, from directions and angles through
 * quaternions to column-major matrices. The two rotateTowards turn a step limit into a fraction
 * for slerp, slerp hands near-parallel input to lerp, and lookRotation builds three axes that
 * fromBasis converts. Degenerate input, such as a zero direction or a singular matrix, takes a
 * fallback branch, often to the identity. Angles are in degrees except in Vec3::rotateTowards,
 * which takes radians.
 */
#include "engine/math/Mat4.h"

#include <cmath>

namespace eng {

// Turns the direction and blends the length separately. From (2,0,0) to (0,4,0) at t = 0.5, the
// direction turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0).
Vec3 Vec3::slerp(const Vec3& a, const Vec3& b, float t) {
    t = Mathf::clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    // A vector of no length has no direction to turn, so blend straight.
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    float d = Mathf::clamp(dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(d) * t;
    // The part of nb perpendicular to na; with na it spans the plane of the turn. It vanishes when
    // the two are parallel, which the next test catches.
    Vec3 rel = nb - na * d;
    if (rel.sqrMagnitude() < 1e-12f) {
        if (d > 0) return lerp(a, b, t);
        // Opposite directions: turn about any perpendicular axis.
        Vec3 axis = std::fabs(na.x) < 0.9f ? cross(na, Vec3::right()) : cross(na, Vec3::up());
        rel = axis.normalized();
    } else {
        rel = rel.normalized();
    }
    Vec3 dir = na * std::cos(theta) + rel * std::sin(theta);
    return dir * Mathf::lerpUnclamped(la, lb, t);
}

Vec3 Vec3::rotateTowards(const Vec3& cur, const Vec3& target, float maxRadians, float maxMag) {
    float lc = cur.magnitude(), lt = target.magnitude();
    if (lc < 1e-6f || lt < 1e-6f) return moveTowards(cur, target, maxMag);
    float ang = angle(cur, target) * Mathf::Deg2Rad;
    // The limit becomes a fraction of the whole angle: 0.5 radians of a 1.57 radian gap is t =
    // 0.32. A tiny angle goes straight to the target and avoids the division.
    float t = ang > 1e-6f ? std::min(1.0f, maxRadians / ang) : 1.0f;
    Vec3 dir = slerp(cur / lc, target / lt, t).normalized();
    float len = Mathf::moveTowards(lc, lt, maxMag);
    return dir * len;
}

// Each axis is damped on its own, so maxSpeed is applied per axis, not to the length of the
// motion. Pass the same velocity variable on each call for one motion.
Vec3 Vec3::smoothDamp(const Vec3& cur, const Vec3& target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    Vec3 out;
    out.x = Mathf::smoothDamp(cur.x, target.x, velocity.x, smoothTime, dt, maxSpeed);
    out.y = Mathf::smoothDamp(cur.y, target.y, velocity.y, smoothTime, dt, maxSpeed);
    out.z = Mathf::smoothDamp(cur.z, target.z, velocity.z, smoothTime, dt, maxSpeed);
    return out;
}

Quat Quat::angleAxis(float degrees, const Vec3& axis) {
    Vec3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // Quaternions store half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// eulerAngles takes angles apart in this same y, x, z product order, so the two must change
// together.
Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

// Expects perpendicular unit axes with r = u x f. Each branch first finds a component that is at
// least one half in size, w when the trace is positive and otherwise the largest of x, y and z.
// The divisor s is four times that component, so it stays at 2 or more. For the identity the trace
// is 3, s is 4 and w is 1.
static Quat fromBasis(const Vec3& r, const Vec3& u, const Vec3& f) {
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vec3 r = Vec3::cross(up, f);
    // A zero up vector also ends here.
    if (r.sqrMagnitude() < 1e-10f) {
        // Looking straight along up: pick any right that is perpendicular.
        r = Vec3::cross(std::fabs(f.z) < 0.9f ? Vec3::forward() : Vec3::right(), f);
    }
    r = r.normalized();
    // Recomputed from f and r so that the axes are perpendicular even when the given up is tilted.
    // f and r are perpendicular unit vectors, so u already has length 1.
    Vec3 u = Vec3::cross(f, r);
    return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(const Vec3& a, const Vec3& b) {
    Vec3 na = a.normalized(), nb = b.normalized();
    if (na.sqrMagnitude() == 0.0f || nb.sqrMagnitude() == 0.0f) return identity();
    float d = Vec3::dot(na, nb);
    if (d > 0.999999f) return identity();
    // Near opposite directions both the cross product and 1 + d vanish, so make a half turn about
    // an axis perpendicular to na. The second cross product serves when na lies along the x axis.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::cross(Vec3::right(), na);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::cross(Vec3::up(), na);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::cross(na, nb);
    // The cross product has length sin(angle) and w is 1 + cos(angle); their ratio is the tangent
    // of half the angle, so normalising gives the rotation without trigonometry. Right to up gives
    // (0, 0, 1, 1), then (0, 0, 0.707, 0.707), a quarter turn about z.
    Quat q{c.x, c.y, c.z, 1.0f + d};
    return q.normalized();
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quat Quat::lerp(const Quat& a, const Quat& b, float t) {
    t = Mathf::clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter way round.
    float s = dot(a, b) < 0 ? -1.0f : 1.0f;
    Quat q{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t, a.w + (b.w * s - a.w) * t};
    return q.normalized();
}

Quat Quat::slerp(const Quat& a, const Quat& b0, float t) {
    t = Mathf::clamp01(t);
    Quat b = b0;
    float d = dot(a, b);
    if (d < 0) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // For nearly equal rotations sin(theta) approaches 0 and the weights below would divide by it.
    // b is already flipped, so lerp keeps its sign.
    if (d > 0.9995f) return lerp(a, b, t);
    float theta = std::acos(Mathf::clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

float Quat::angle(const Quat& a, const Quat& b) {
    float d = std::min(std::fabs(dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the factor 2. Near 1, acos magnifies
    // rounding noise, so angles below about 0.16 degrees count as 0, and rotateTowards then lands
    // exactly on its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float a = angle(from, to);
    if (a == 0.0f) return to;
    return slerp(from, to, std::min(1.0f, maxDegrees / a));
}

Vec3 Quat::eulerAngles() const {
    Quat q = normalized();
    // These are the entries of the matrix that rotate() builds, named by row and column. In the y,
    // x, z order m12 is -sin(x), and the other two angles come from ratios in which cos(x)
    // cancels.
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float sx = Mathf::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x within about a quarter degree of 90 or -90, y and z turn about the same axis and
        // cannot be told apart, so the whole turn goes to y.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle plus 360 rounds to exactly 360 in float; this brings it back to 0
        // and keeps the result below 360.
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Mat4 Mat4::translate(const Vec3& t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::scale(const Vec3& s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

// Needs a unit quaternion, as the formula does not divide by the length.
Mat4 Mat4::rotate(const Quat& q) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = 1 - 2 * (yy + zz);
    r.at(0, 1) = 2 * (xy - wz);
    r.at(0, 2) = 2 * (xz + wy);
    r.at(1, 0) = 2 * (xy + wz);
    r.at(1, 1) = 1 - 2 * (xx + zz);
    r.at(1, 2) = 2 * (yz - wx);
    r.at(2, 0) = 2 * (xz - wy);
    r.at(2, 1) = 2 * (yz + wx);
    r.at(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

Mat4 Mat4::trs(const Vec3& t, const Quat& q, const Vec3& s) {
    Mat4 r = rotate(q);
    // Scaling the three rotation columns equals rotate * scale, so the result matches translate *
    // rotate * scale without the full products: a point is scaled, then rotated, then moved.
    for (int i = 0; i < 3; ++i) {
        r.m[0 + i] *= s.x;
        r.m[4 + i] *= s.y;
        r.m[8 + i] *= s.z;
    }
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    // Clears the identity's diagonal, whose last 1 would otherwise be added to w.
    for (float& v : r.m) v = 0;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    // Depth runs from -1 at n to 1 at f after the divide by w, which row 3 sets to view z. With n
    // = 1 and f = 3 the terms are 2 and -3: z = 1 gives -1/1 and z = 3 gives 3/3. n and f must
    // differ.
    r.at(2, 2) = (f + n) / (f - n);
    r.at(2, 3) = -2.0f * f * n / (f - n);
    r.at(3, 2) = 1.0f;
    return r;
}

// Keeps the identity's bottom row, so w stays 1 and depth is linear: with n = 1 and f = 3, z - 2
// runs from -1 to 1.
Mat4 Mat4::ortho(float hw, float hh, float n, float f) {
    Mat4 r;
    r.at(0, 0) = 1.0f / hw;
    r.at(1, 1) = 1.0f / hh;
    r.at(2, 2) = 2.0f / (f - n);
    r.at(2, 3) = -(f + n) / (f - n);
    return r;
}

// The product applies o first, then this matrix.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
            r.at(rr, c) = s;
        }
    return r;
}

Vec4 Mat4::operator*(const Vec4& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
            at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vec3 Mat4::multiplyPoint(const Vec3& p) const {
    Vec4 r = (*this) * Vec4(p, 1.0f);
    // Keeps the divide finite for points on the plane where w is 0.
    float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}

// Ignores the bottom row, so it suits translate, scale, rotate and trs matrices; a perspective
// matrix needs multiplyPoint.
Vec3 Mat4::multiplyPoint3x4(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::multiplyVector(const Vec3& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::transposed() const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.at(i, j) = at(j, i);
    return r;
}

// Divides the matrix of cofactors by the determinant. inv is a separate array because each entry
// reads many source elements. The result is the same for row or column storage, since inverting
// and transposing can swap order.
Mat4 Mat4::inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Reuses the cofactors already in inv, so the determinant costs four products.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A determinant this close to 0 counts as singular, and r is still the identity it was created
    // as.
    if (std::fabs(det) < 1e-20f) return r;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
    return r;
}

}  // namespace eng
