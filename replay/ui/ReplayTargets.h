#pragma once
// The one seam between replays and the bull's-eye targets (BullEyes, on the
// kick scene's goal): what the recorder asks (which target is up) and what
// the player asks (put one up at a recorded place, show its hit). Without a
// target holder in the scene they answer "none" and do nothing. The targets
// are the modes' scene parts: the modes set what these call through the screen
// links (core/ui/ScreenLinks.h).

#include "engine/math/Vector.h"

#include <optional>

namespace eng {
class Object;
}

/** Replays' view of the bull's-eye targets (static). */
class ReplayTargets {
public:
    /** World position of the target shown now (BullEyes::visibleBullEye, while it is up); none
     *  without one. */
    static std::optional<eng::Vec3> visibleTargetPos();
    /** Puts a target up at a recorded position for playback (no hit test) and returns it; null
     *  without a target holder. */
    static eng::Object* showTargetForReplay(const eng::Vec3& pos);
    /** Plays the shown target's hit effect in playback and takes the target down. */
    static void showHitEffectForReplay();
};
