/*
 * Drops height before taking a direction or a turn, so bodies stay upright, and stops near-zero
 * vectors before they are normalised.
 */
#include "ai/GeometryUtil.h"

#include "engine/core/Transform.h"

namespace ai {

eng::Vec3 flatDir(const eng::Vec3& a, const eng::Vec3& b) {
    eng::Vec3 d = flat(b - a);
    return d.sqrMagnitude() > 1e-10f ? d.normalized() : eng::Vec3();
}

void faceDir(eng::Transform& t, const eng::Vec3& dir) {
    eng::Vec3 d = flat(dir);
    // Below about 0.01 mm of length the old rotation stays.
    if (d.sqrMagnitude() < 1e-10f) return;
    t.setRotation(eng::Quat::lookRotation(d.normalized()));
}

void faceFlat(eng::Transform& t, const eng::Vec3& target) {
    faceDir(t, target - t.position());
}

}  // namespace ai
