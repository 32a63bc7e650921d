#pragma once
// Whether two segments on the ground (x-z plane, heights ignored) meet.

#include "engine/math/Vector.h"

/** Static segment tests in the x-z plane. */
class SegmentIntersetctUtil {
public:
    /** The cross product (a - c) x (b - c) in the x-z plane: its sign tells the side of c-b's line a lies on. */
    static float mult(const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c);
    /** Whether segment aa-bb meets segment cc-dd (touching counts). */
    static bool intersect(const eng::Vec3& aa, const eng::Vec3& bb, const eng::Vec3& cc, const eng::Vec3& dd);
};
