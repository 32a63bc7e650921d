#include "modes/Bezier.h"

Bezier::Bezier(const eng::Vec3& start, const eng::Vec3& startHandle, const eng::Vec3& endHandle, const eng::Vec3& end)
    : p0(start), p1(startHandle), p2(endHandle), p3(end) {}

void Bezier::setConstant() {
    // Control points: P0 the start, P1 the start plus its handle, P2 the end plus its handle, P3 the end.
    const eng::Vec3 P0 = p0, P1 = p0 + p1, P2 = p3 + p2, P3 = p3;
    const eng::Vec3 C = (P1 - P0) * 3.0f;
    const eng::Vec3 B = (P2 - P1) * 3.0f - C;
    const eng::Vec3 A = P3 - P0 - C - B;
    Ax = A.x, Ay = A.y, Az = A.z;
    Bx = B.x, By = B.y, Bz = B.z;
    Cx = C.x, Cy = C.y, Cz = C.z;
    b0 = p0, b1 = p1, b2 = p2, b3 = p3;
    made_ = true;
}

eng::Vec3 Bezier::GetPointAtTime(float t) {
    if (!made_ || p0 != b0 || p1 != b1 || p2 != b2 || p3 != b3) setConstant();
    const float t2 = t * t, t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}
