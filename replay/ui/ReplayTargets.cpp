/*
 * Forwards replay target queries and commands to the functions held in the screen links, keeping
 * no state of its own.
 */
#include "replay/ui/ReplayTargets.h"

#include "core/ui/ScreenLinks.h"

std::optional<eng::Vec3> ReplayTargets::visibleTargetPos() {
    return screenLinks().shownTargetPos();
}

eng::Object* ReplayTargets::showTargetForReplay(const eng::Vec3& pos) {
    return screenLinks().showTargetForReplay(pos);
}

void ReplayTargets::showHitEffectForReplay() {
    screenLinks().showTargetHitForReplay();
}
