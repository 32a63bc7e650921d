/*
 * Hands the keeper from waiting to KeeperAI, and can turn him about the vertical towards a target.
 */
#include "ai/scene/keeper/KeeperWaitAI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"

#include "ai/scene/keeper/KeeperAI.h"

void KeeperWaitAI::resetAI() {
    canUpdate = false;
    setAI<KeeperAI>();
}

void KeeperWaitAI::towardTarget(eng::Object* target, bool rightNow) {
    if (!target) return;
    eng::Vec3 h = target->transform().position() - transform().position();
    h.y = 0;
    // With height dropped, a target straight above or below leaves no direction to normalize.
    if (h.sqrMagnitude() == 0) return;
    eng::Quat want = eng::Quat::lookRotation(h.normalized());
    transform().setLocalRotation(
        rightNow ? want : eng::Quat::slerp(transform().localRotation(), want, 10 * eng::Time::deltaTime()));
}
