#pragma once
// The one seam between replays and the bull's-eye targets of the training
// run: what the recorder asks (which target is up) and what the player asks
// (put one up at a recorded place, show its hit). Until the targets join the
// game these answer "none" and do nothing.

#include "engine/math/Vector.h"

#include <optional>

namespace eng {
class Object;
}

/** Replays' view of the bull's-eye targets (static). */
class ReplayTargets {
public:
    /** World position of the target shown now; none without one. */
    static std::optional<eng::Vec3> visibleTargetPos();
    /** Puts a target up at a recorded position for playback and returns it; null while there are no
     *  targets in the game. */
    static eng::Object* showTargetForReplay(const eng::Vec3& pos);
    /** Plays the target's hit effect in playback. */
    static void showHitEffectForReplay();
};
