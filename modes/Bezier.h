#pragma once
// A cubic curve through a start and an end, bent by a handle at each end
// (the handles are relative to their end points).

#include "engine/math/Vector.h"

/** A cubic Bezier curve, evaluated from polynomial coefficients kept until a point changes. */
class Bezier {
public:
    eng::Vec3 p0, p1, p2, p3;  ///< start, start handle, end handle, end
    eng::Vec3 b0, b1, b2, b3;  ///< the points the coefficients were made from
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;

    Bezier(const eng::Vec3& start, const eng::Vec3& startHandle, const eng::Vec3& endHandle, const eng::Vec3& end);
    /** The point at t: A t^3 + B t^2 + C t + P0 (coefficients made again when a point changed). */
    eng::Vec3 GetPointAtTime(float t);

private:
    void setConstant();
    bool made_ = false;
};
