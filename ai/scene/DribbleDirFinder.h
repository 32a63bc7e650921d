#pragma once
// Picks the first hop of a dribbling holder: a fan of 26 rays across an arc
// around his facing (none pointing away from the goal side), each refused
// when its end leaves the view or a player stands close to it or in its way,
// the rest sorted by how close they lie to a lean from the goal direction
// towards the holder's facing.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {
class Object;
class Transform;
}  // namespace eng

/** The first hop's direction finder (lives for one find call). */
class DribbleDirFinder {
public:
    /** The rays are numbered 0 to this (26 rays). */
    static constexpr int _totalRays = 25;
    /** Least distance from a player to a ray's end, m. */
    static constexpr float _minDisAfterMove = 1.5f;
    /** A ray is tested this far beyond the hop length, m. */
    static constexpr float RAY_EXTRA = 0.5f;
    /** A player within this distance (m) and angle (degrees) of the ray closes it. */
    static constexpr float NEAR_DIS = 5, NEAR_ANGLE = 30;
    /** A player ahead by less than AHEAD_Z, less than AHEAD_X aside and within AHEAD_ANGLE of the ray closes it (m,
     * degrees). */
    static constexpr float AHEAD_Z = 8, AHEAD_X = 3, AHEAD_ANGLE = 60;
    /** Share of the lean from the goal direction towards the holder's facing. */
    static constexpr float FACING_LEAN = 0.3f;

    float _rayDis = 10;
    float _maxHalfDegree = 160;
    eng::Vec3 _doorPos;
    eng::Transform* _myTrans = nullptr;
    std::vector<eng::Weak<eng::Object>> _targets;
    std::vector<eng::Vec3> allDirs;
    eng::Vec3 toDoorDir;

    /** Unit directions, best first; never empty. */
    std::vector<eng::Vec3> find(eng::Transform& myTrans, const eng::Vec3& doorPos,
                                const std::vector<eng::Weak<eng::Object>>& targets, float rayDis, float maxHalfDegree);
    std::vector<eng::Vec3> getBestDirs();
    bool checkDirEnable(const eng::Vec3& dir) const;
    void sortBestDir(std::vector<eng::Vec3>& dirs) const;
    /** Where a player to avoid is taken to be: where he stands now. */
    static eng::Vec3 getTargetPredictPos(const eng::Object& target);
};
