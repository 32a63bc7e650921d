/*
 * Relays replay requests to the target holder, which is looked up afresh on every call because it
 * belongs to the scene.
 */
#include "replay/ui/ReplayTargets.h"

#include "engine/core/Object.h"

#include "modes/ui/BullEyes.h"

std::optional<eng::Vec3> ReplayTargets::visibleTargetPos() {
    BullEyes* eyes = BullEyes::instance.get();
    if (!eyes) return std::nullopt;
    eng::Object* shown = eyes->visibleBullEye.get();
    // A target that is held but switched off, itself or through a parent, counts as not shown.
    if (!shown || !shown->activeInHierarchy()) return std::nullopt;
    return shown->transform().position();
}

eng::Object* ReplayTargets::showTargetForReplay(const eng::Vec3& pos) {
    BullEyes* eyes = BullEyes::instance.get();
    return eyes ? eyes->setABullEyeForReplay(pos) : nullptr;
}

void ReplayTargets::showHitEffectForReplay() {
    if (BullEyes* eyes = BullEyes::instance.get()) eyes->showHitEffectForReplay();
}
