/*
 * Lays a trail of dots along a curve from the ball to a randomly picked point of posArr, and shows
 * an effect when enough goals follow. start launches lay except in replays; lay places the dots
 * one after another and counts them in _num. update measures the goals made since start against
 * that count and fires the effect once.
 */
#include "modes/ui/BezierLine.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

#include "core/sound/SoundManager.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "modes/Bezier.h"
#include "modes/ui/BullEye.h"
#include "modes/ui/BullEyeIntroView.h"

#include <cmath>

void BezierLine::start() {
    if (GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    if (!ball) ball = KickSceneObjects::ball();
    _orgGoalNum = GameSession::sceneAttempt().goalNum;
    startRoutine(lay());
}

eng::Routine BezierLine::lay() {
    co_await eng::EndOfFrame{};
    // The stored key makes the intro appear the first time only; later runs find it and go
    // straight on.
    if (GameSession::sceneAttempt().showBezier && !eng::Prefs::hasKey(bullEyeAwardTuto)) {
        BullEyeIntroView::create();
        eng::Prefs::setInt(bullEyeAwardTuto, 1);
    }
    co_await eng::WaitSeconds{START_WAIT};
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    eng::Object* b = ball.get();
    if (!d || !d->showBezier || !b || posArr.empty()) {
        setEnabled(false);
        co_return;
    }
    const eng::Vec3 p1 = b->transform().position();
    const eng::Vec3 p2 = posArr[static_cast<size_t>(eng::Random::range(0, static_cast<int>(posArr.size())))];
    const eng::Vec3 v = p2 - p1;
    Bezier curve(p1, startHandle(v), eng::Vec3(), p2);
    // One step for every 2 units: a distance of 20 gives num = 10 and dots at 0.1 to 0.8 of the
    // curve, so the stretch before the end point stays free. Below 6 units the loop does not run
    // at all, which also avoids dividing by a zero num.
    const int num = static_cast<int>((p2 - p1).magnitude() * 0.5f);
    eng::Vec3 prev = p1;
    for (int i = 1; i <= num - 2; ++i) {
        const eng::Vec3 pos = curve.GetPointAtTime(static_cast<float>(i) / static_cast<float>(num));
        if (eng::Object* dot = eng::Templates::instantiate(bullEyePrefab)) {
            dot->transform().setPosition(pos);
            // Height is left out, so a dot turns level with the ground. A step that goes almost
            // straight up has no usable direction, and the dot then keeps its own rotation.
            eng::Vec3 look(pos.x - prev.x, 0, pos.z - prev.z);
            if (look.sqrMagnitude() > 1e-8f) dot->transform().setRotation(eng::Quat::lookRotation(look.normalized()));
            // Dots shrink towards the end: with num = 10 the first is scaled by 1 + 3 * 0.9 = 3.7
            // and the eighth by 1 + 3 * 0.2 = 1.6.
            dot->transform().setLocalScale(eng::Vec3::one() *
                                           (1 + 3 * static_cast<float>(num - i) / static_cast<float>(num)));
            if (BullEye* t = dot->getComponentInChildren<BullEye>(true)) t->canbeHitWhenNotGoal = true;
        }
        if (i % 2 == 0) SoundManager::playSound(&SoundManager::di, 0, 0.75f, 1 + 0.003f * static_cast<float>(i));
        prev = pos;
        co_await eng::WaitSeconds{DOT_GAP};
        ++_num;
    }
    GameSession::sceneAttempt().showBezier = false;
}

void BezierLine::update() {
    GameSession* s = GameSession::instance.get();
    // With 8 dots laid, the goal count must have risen by at least 9 since start, one more than
    // the dots.
    if (!s || !s->isWin() || _shownEffect || GameSession::sceneAttempt().goalNum - _orgGoalNum < _num + 1) return;
    // Only a level with the path earns its "Perfect" (before the path is laid a plain goal would).
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    if (!d || !d->showBezier) return;
    eng::Templates::instantiate("prefabs/PerfectEffect");
    // The win condition can hold over many frames, so without this flag the effect would be
    // created again in each of them.
    _shownEffect = true;
    SoundManager::playSound(&SoundManager::perfect);
}
