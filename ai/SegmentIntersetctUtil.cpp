/*
 * Tests two ground segments by comparing their bounding boxes first and then the sides their ends
 * lie on.
 */
#include "ai/SegmentIntersetctUtil.h"

#include <algorithm>

float SegmentIntersetctUtil::mult(const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c) {
    return (a.x - c.x) * (b.z - c.z) - (b.x - c.x) * (a.z - c.z);
}

bool SegmentIntersetctUtil::intersect(const eng::Vec3& aa, const eng::Vec3& bb, const eng::Vec3& cc,
                                      const eng::Vec3& dd) {
    // The box tests settle segments on one line, where every cross product is zero: x 0 to 1 and x
    // 2 to 3 are rejected here.
    if (std::max(aa.x, bb.x) < std::min(cc.x, dd.x)) return false;
    if (std::max(aa.z, bb.z) < std::min(cc.z, dd.z)) return false;
    if (std::max(cc.x, dd.x) < std::min(aa.x, bb.x)) return false;
    if (std::max(cc.z, dd.z) < std::min(aa.z, bb.z)) return false;
    // The product is negative when cc and dd lie on the same side of aa-bb; zero, an end on the
    // line, passes.
    if (mult(cc, bb, aa) * mult(bb, dd, aa) < 0) return false;
    if (mult(aa, dd, cc) * mult(dd, bb, cc) < 0) return false;
    return true;
}
