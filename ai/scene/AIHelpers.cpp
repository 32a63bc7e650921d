/*
 * Looks up the attempt's level and session, freezes bodies until the shot, and plays clips with a
 * timed fallback. The freeze keeps its state in the caller's variables, so the same ones must be
 * passed on each call.
 */
#include "ai/scene/AIHelpers.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/SimpleAni.h"

#include <memory>

namespace ai {

LevelData* level() {
    return LevelManager::sceneLevel();
}

GameSession* session() {
    return GameSession::instance.get();
}

eng::Rigidbody* rigOf(const eng::Object& o) {
    return o.getComponent<eng::Rigidbody>();
}

void holdUntilShot(eng::Rigidbody* rb, bool shotUnderWay, bool& saved, eng::Vec3& savedVel, eng::Vec3& savedAngleVel) {
    if (!rb) return;
    // The saved flag makes repeated calls harmless: a second one without a shot would otherwise
    // overwrite the kept velocity.
    if (!shotUnderWay && !saved) {
        saved = true;
        savedVel = rb->velocity();
        savedAngleVel = rb->angularVelocity();
        rb->setKinematic(true);
    } else if (shotUnderWay && saved) {
        saved = false;
        rb->setKinematic(false);
        rb->setAngularVelocity(savedAngleVel);
        rb->setVelocity(savedVel);
    }
}

float clipSeconds(const SimpleAni* ani, const std::string& clip) {
    if (!ani) return 0;
    for (const AniSnap& s : ani->aniList)
        if (s.name == clip) return s.interval * static_cast<float>(s.frameCount());
    return 0;
}

void playOnce(eng::Component& owner, SimpleAni* ani, const std::string& clip, std::function<void()> onEnd) {
    // Shared by the clip's callback and the timer, so whichever comes first empties it for both.
    auto once = std::make_shared<std::function<void()>>(std::move(onEnd));
    auto fire = [once] {
        if (!*once) return;
        // Moved out before the call, so an onEnd that triggers fire again finds nothing to run.
        auto f = std::move(*once);
        *once = nullptr;
        f();
    };
    eng::Weak<eng::Component> self(&owner);
    // A missing animator or clip counts as 0 s, so onEnd then comes after the margin alone.
    float fallback = clipSeconds(ani, clip) + CLIP_END_MARGIN;
    if (ani)
        ani->playAni(clip, false, [self, fire] {
            if (self.get()) fire();
        });
    eng::Tweens::delayedCall(&owner, fallback, fire);
}

}  // namespace ai
