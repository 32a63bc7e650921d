/*
 * Runs one flying word from scene start to exit. start() notes the level's kind and sets a frame
 * countdown; lateUpdate() builds the letters when it runs out, then compares the attempt's result
 * with this word's type. On the first match it calls show() and books hide() for STAY seconds
 * later. ensureLetters() parks the letters in spriteArr, and show() and hide() tween the colour
 * and position of those same letters, so show() makes sure they exist first.
 */
#include "kickscene/scene/effects/GoalEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"

#include "core/DelayCall.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/LevelManager.h"

using eng::Color;

void GoalEffect::start() {
    // The level's kind is all the effect needs; keep it rather than a pointer
    // into a level cache that a new launch may clear.
    if (const LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level)) {
        _isPass = d->isPass();
        _isDribble = d->isDribble();
    }
    if (GameSession::sceneAttempt().mode == GameMode::REPLAY || GameSession::sceneAttempt().isReplay) {
        object().setActive(false);
        return;
    }
    // Staggers the building by type: GOAL (1) counts down from 5 and DRIBBLE_DONE (4) from 8, so
    // words started in the same frame do not build their letters together.
    framesToLetters_ = LETTERS_AFTER_FRAMES + type;
}

void GoalEffect::ensureLetters() {
    if (lettersMade_) return;
    lettersMade_ = true;
    if (makeLetters) makeLetters(*this);
    // Each letter waits below its place, clear and off, until the word shows.
    for (auto& w : spriteArr)
        if (eng::SpriteRenderer* s = w.get()) {
            s->color = Color(1, 1, 1, 0);
            eng::Transform& t = s->object().transform();
            eng::Vec3 p = t.localPosition();
            // A letter built at y 0 waits at -6.5. show() always moves to y 0, not back to the
            // builder's y, so a letter built at another height still ends at 0.
            t.setLocalPosition({p.x, p.y - START_DROP, p.z});
            s->object().setActive(false);
        }
}

void GoalEffect::lateUpdate() {
    if (!lettersMade_ && --framesToLetters_ <= 0) ensureLetters();
    if (!_needUpdate) return;
    GameSession* s = GameSession::instance.get();
    if (!s) return;
    if (GameSession::sceneAttempt().mode == GameMode::LEAGUE && s->isWin()) {
        setEnabled(false);
        return;
    }
    const bool passOrDribble = _isPass || _isDribble;
    bool trigger = false;
    switch (type) {
        case GOAL:
            trigger = s->isWin() && !passOrDribble;
            break;
        case FAILED:
            // A missed plain shot matches no case: FAILED needs a pass or dribble level, and GOAL
            // needs a win.
            trigger = s->isLose() && passOrDribble;
            break;
        case PASS_DONE:
            trigger = s->isWin() && _isPass;
            break;
        case DRIBBLE_DONE:
            trigger = s->isWin() && _isDribble;
            break;
        default:
            break;
    }
    if (!trigger) return;
    // The result stays true on later frames, so this flag is what keeps the word from starting
    // again.
    _needUpdate = false;
    show();
    eng::Weak<GoalEffect> self(this);
    DelayCall::call(
        [self] {
            if (GoalEffect* g = self.get()) g->hide();
        },
        STAY);
}

void GoalEffect::show() {
    ensureLetters();
    for (size_t i = 0; i < spriteArr.size(); ++i) {
        eng::SpriteRenderer* s = spriteArr[i].get();
        if (!s) continue;
        // Letter 4 starts at 0.4 s and lands at 0.85 s, before hide() at 1 s. A null entry is
        // skipped but still uses up its index, leaving a pause in the rhythm.
        const float delay = LETTER_GAP * static_cast<float>(i);
        s->object().setActive(true);
        eng::Weak<eng::SpriteRenderer> w(s);
        eng::Tweens::color(eng::LifeRef(s), s->color, Color::white(), FADE_IN, [w](const Color& c) {
            if (auto* r = w.get()) r->color = c;
        }).setDelay(delay);
        eng::Transform& t = s->object().transform();
        const eng::Vec3 p = t.localPosition();
        eng::Tweens::moveLocal(t, {p.x, 0, p.z}, MOVE).setDelay(delay).setEase(eng::Ease::OutBack);
    }
}

void GoalEffect::hide() {
    for (size_t i = 0; i < spriteArr.size(); ++i) {
        eng::SpriteRenderer* s = spriteArr[i].get();
        if (!s) continue;
        const float delay = LETTER_GAP * static_cast<float>(i);
        eng::Weak<eng::SpriteRenderer> w(s);
        // The fade starts 0.1 s after the sinking: the first letter is down at 0.45 s and clear at
        // 0.6 s.
        eng::Tweens::color(eng::LifeRef(s), Color::white(), Color(1, 1, 1, 0), FADE_OUT, [w](const Color& c) {
            if (auto* r = w.get()) r->color = c;
        }).setDelay(delay + 0.1f);
        eng::Transform& t = s->object().transform();
        const eng::Vec3 p = t.localPosition();
        eng::Tweens::moveLocal(t, {p.x, -END_DROP, p.z}, MOVE).setDelay(delay).setEase(eng::Ease::InBack);
    }
}
