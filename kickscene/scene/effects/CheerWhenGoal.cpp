/*
 * Reveals the crowd when a win is first seen and animates it from then on. awake hides the group,
 * and start launches a coroutine that polls the session once a frame. The state set by play is
 * what lets update swap pictures.
 */
#include "kickscene/scene/effects/CheerWhenGoal.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/effects/EffectArt.h"

void CheerWhenGoal::awake() {
    if (auto* g = getComponent<eng::ui::CanvasGroup>()) g->alpha = 0;
}

void CheerWhenGoal::start() {
    // No crowd in training, nor in a replay: the replayed goal's session is won from its first frame.
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY || GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    startRoutine(waitForWin());
}

eng::Routine CheerWhenGoal::waitForWin() {
    for (;;) {
        GameSession* s = GameSession::instance.get();
        if (s && s->isWin()) break;
        co_await eng::NextFrame{};
    }
    // Started a frame before the reveal, giving update time to put a cheer picture in place.
    play("cheer");
    co_await eng::NextFrame{};
    if (auto* g = getComponent<eng::ui::CanvasGroup>()) g->alpha = 1;
    co_await eng::WaitSeconds{SHAKE_DELAY};
    shake();
}

void CheerWhenGoal::play(const std::string& name) {
    _state = name;
    _stateTime = 0;
}

void CheerWhenGoal::shake() {
    eng::Tweens::shakePosition(transform(), SHAKE_TIME, {SHAKE_STRENGTH, SHAKE_STRENGTH, 0}, SHAKE_VIBRATO, false);
}

void CheerWhenGoal::update() {
    if (_state != "cheer" || frames.size() < 2) return;
    _stateTime += eng::Time::deltaTime();
    // Even steps show picture 1, so the cheer opens with arms up: 0.10 s is step 0, picture 1;
    // 0.20 s is step 1, picture 0.
    const int f = static_cast<int>(_stateTime / CHEER_FRAME) % 2 == 0 ? 1 : 0;
    if (auto* img = getComponent<eng::ui::Image>()) img->sprite = frames[static_cast<size_t>(f)];
}
