/*
 * Sizes the bar from the hits counted in the scene's attempt. start() sets the length already
 * earned without animation, and update() eases towards the current length only while the session
 * reports a win.
 */
#include "modes/BullEyeProgress.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <algorithm>

// One hit gives 0.1 + 0.225 = 0.325, and four give exactly 1.
float BullEyeProgress::targetScale(int hits) {
    return hits <= 0 ? 0.0f : BASE + PER_HIT * static_cast<float>(hits);
}

void BullEyeProgress::start() {
    if (GameSession::sceneAttempt().mode != GameMode::ACADEMY) {
        eng::Object::destroy(&object());
        return;
    }
    if (eng::Object* bar = barTrans.get())
        bar->transform().setLocalScale({targetScale(GameSession::sceneAttempt().hitBullEyeNum), 1, 1});
}

void BullEyeProgress::update() {
    GameSession* s = GameSession::instance.get();
    eng::Object* bar = barTrans.get();
    if (!s || !bar || !s->isWin()) return;
    eng::Vec3 sc = bar->transform().localScale();
    // Capped at 1 so that a frame longer than 0.1 s lands on the target length and does not
    // overshoot it.
    const float k = std::min(1.0f, GROW_RATE * eng::Time::deltaTime());
    sc.x += (targetScale(GameSession::sceneAttempt().hitBullEyeNum) - sc.x) * k;
    bar->transform().setLocalScale(sc);
}
