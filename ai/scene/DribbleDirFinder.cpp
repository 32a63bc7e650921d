/*
 * Turns the holder's position, the goal and the players to avoid into a list of hop directions,
 * best first. find stores its arguments in the members that the other methods read, so it has to
 * be the entry point. getBestDirs builds the fan, checkDirEnable drops the closed rays and
 * sortBestDir orders the rest. When no ray is left, one fallback direction is returned instead of
 * an empty list.
 */
#include "ai/scene/DribbleDirFinder.h"

#include "engine/core/Object.h"
#include "engine/math/Quat.h"

#include "ai/scene/AIHelpers.h"
#include "kickscene/scene/CheckIsGameOver.h"

#include <algorithm>
#include <cmath>

using eng::Quat;
using eng::Vec3;

std::vector<Vec3> DribbleDirFinder::find(eng::Transform& myTrans, const Vec3& doorPos,
                                         const std::vector<eng::Weak<eng::Object>>& targets, float rayDis,
                                         float maxHalfDegree) {
    _myTrans = &myTrans;
    _doorPos = doorPos;
    _targets = targets;
    _rayDis = rayDis;
    _maxHalfDegree = maxHalfDegree;
    toDoorDir = ai::flatDir(myTrans.position(), doorPos);
    return getBestDirs();
}

std::vector<Vec3> DribbleDirFinder::getBestDirs() {
    allDirs.clear();
    const Quat rot = _myTrans->rotation();
    const Quat qA = rot * ai::yaw(_maxHalfDegree), qB = rot * ai::yaw(-_maxHalfDegree);
    for (int i = 0; i <= _totalRays; ++i) {
        // A linear blend, so the rays are not evenly spaced in angle.
        const Quat q = Quat::lerp(qA, qB, static_cast<float>(i) / _totalRays).normalized();
        Vec3 d = q * Vec3::forward();
        // The whole vector is flipped, not just its z: (0.6, 0, -0.8) becomes (-0.6, 0, 0.8). With
        // a wide arc two rays can therefore end up on the same side.
        if (d.z < 0) d = -d;
        if (d.sqrMagnitude() < 1e-12f) continue;
        allDirs.push_back(d.normalized());
    }
    std::vector<Vec3> kept;
    for (const Vec3& d : allDirs)
        if (checkDirEnable(d)) kept.push_back(d);
    sortBestDir(kept);
    if (!kept.empty()) return kept;
    // Every ray was refused, so he goes along his own facing, flipped up the pitch if need be, or
    // straight up the pitch when that would leave the view. Players are not tested here.
    Vec3 f = _myTrans->forward();
    if (f.z < 0) f = -f;
    f = f.sqrMagnitude() > 1e-12f ? f.normalized() : Vec3::forward();
    if (CheckIsGameOver::isBallOutOfCamera(_myTrans->position() + f * (_rayDis + RAY_EXTRA))) f = Vec3::forward();
    return {f};
}

bool DribbleDirFinder::checkDirEnable(const Vec3& dir) const {
    if (dir.sqrMagnitude() < 1e-12f) return false;
    const Vec3 me = _myTrans->position();
    // With a hop of 2.75 m the tested end lies 3.25 m away.
    const Vec3 e = me + dir.normalized() * (_rayDis + RAY_EXTRA);
    if (CheckIsGameOver::isBallOutOfCamera(e)) return false;
    for (const auto& t : _targets) {
        const eng::Object* o = t.get();
        if (!o) continue;
        const Vec3 p = getTargetPredictPos(*o);
        const Vec3 r = ai::flat(p - me);
        // A player standing on the holder has no direction: he is in the way of every ray.
        const float a = r.sqrMagnitude() > 1e-12f ? Vec3::angle(r, dir) : 0.0f;
        if (a < NEAR_ANGLE && Vec3::distance(me, p) <= NEAR_DIS) return false;
        const float ahead = p.z - me.z;
        // This catches players beyond NEAR_DIS too: one 6 m ahead and 2 m aside is about 18
        // degrees off straight ahead and closes a ray in that direction.
        if (ahead > 0 && ahead < AHEAD_Z && std::fabs(p.x - me.x) < AHEAD_X && a < AHEAD_ANGLE) return false;
        if (Vec3::distance(e, p) < _minDisAfterMove) return false;
    }
    return true;
}

void DribbleDirFinder::sortBestDir(std::vector<Vec3>& dirs) const {
    Vec3 f = _myTrans->forward();
    if (f.z < 0) f = -f;
    // The reference is 70% goal direction and 30% facing, so of two open rays the one nearer the
    // goal side usually comes first.
    const Vec3 ref = ai::flat(Vec3::lerp(toDoorDir, f, FACING_LEAN));
    std::sort(dirs.begin(), dirs.end(),
              [&ref](const Vec3& a, const Vec3& b) { return Vec3::angle(a, ref) < Vec3::angle(b, ref); });
}

Vec3 DribbleDirFinder::getTargetPredictPos(const eng::Object& target) {
    return target.transform().position();
}
