#pragma once
// 4x4 matrices, column-major (m[col*4+row]) as OpenGL expects.

#include "engine/math/Quat.h"

namespace eng {

/** A 4x4 transform matrix. */
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translate(const Vec3& t);
    static Mat4 scale(const Vec3& s);
    static Mat4 rotate(const Quat& q);
    static Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s);
    /** Perspective projection; fovY in degrees; maps view-space +z (forward) into the screen. */
    static Mat4 perspective(float fovYDeg, float aspect, float zNear, float zFar);
    /** Orthographic projection of a box of half height halfHeight, view-space +z forward. */
    static Mat4 ortho(float halfWidth, float halfHeight, float zNear, float zFar);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(const Vec4& v) const;
    Vec3 multiplyPoint(const Vec3& p) const;     ///< with perspective divide
    Vec3 multiplyPoint3x4(const Vec3& p) const;  ///< affine only
    Vec3 multiplyVector(const Vec3& v) const;    ///< no translation
    Mat4 inverse() const;
    Mat4 transposed() const;
};

}  // namespace eng
