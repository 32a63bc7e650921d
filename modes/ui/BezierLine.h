#pragma once
// The curved-path hint of the bonus level: a line of small targets from the
// ball to a point in the goal along a bent curve, each worth a goal when the
// ball flies through it. Hitting every dot and scoring shows "Perfect". Only
// the bonus set-up turns it on, and no run plays that set-up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

/** The curved path of dot targets (in the kick scene). */
class BezierLine : public eng::Component {
public:
    /** Seconds between two dots appearing; the wait before the first. */
    static constexpr float DOT_GAP = 0.03f, START_WAIT = 0.1f;

    eng::Weak<eng::Object> ball;
    /** The dot target's template. */
    std::string bullEyePrefab = "prefabs/BullEyeDot";
    /** Where the curve may end (world points in the goal). */
    std::vector<eng::Vec3> posArr;
    int _orgGoalNum = 0;
    /** The stored preference that marks the intro pop-up as shown. */
    std::string bullEyeAwardTuto = "bullEyeAwardTuto";
    bool _shownEffect = false;
    /** Dots placed. */
    int _num = 0;

    /** The handle at the start of the curve for a run v from the ball to its end. */
    static eng::Vec3 startHandle(const eng::Vec3& v) { return {v.x * 4.0f / 3.0f, v.y * 2.25f, v.z * 0.75f}; }

    void start() override;
    void update() override;

private:
    eng::Routine lay();
};
