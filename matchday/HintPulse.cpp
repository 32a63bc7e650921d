/*
 * Disabling kills the tween wherever it stands in its beat, so the scale has to be put back by
 * hand.
 */
#include "matchday/HintPulse.h"

#include "engine/core/Object.h"

void HintPulse::onEnable() {
    transform().setLocalScale(eng::Vec3::one());
    tween_ = eng::Tweens::scale(transform(), {SCALE, SCALE, 1}, BEAT).setEase(eng::Ease::InOutSine).setLoops(-1, true);
}

void HintPulse::onDisable() {
    tween_.kill();
    transform().setLocalScale(eng::Vec3::one());
}
