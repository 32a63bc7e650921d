/*
 * Answers that there is no target, so recording and playback go on without one.
 */
#include "replay/ReplayTargets.h"

std::optional<eng::Vec3> ReplayTargets::visibleTargetPos() {
    return std::nullopt;
}

eng::Object* ReplayTargets::showTargetForReplay(const eng::Vec3& pos) {
    (void)pos;
    return nullptr;
}

void ReplayTargets::showHitEffectForReplay() {}
