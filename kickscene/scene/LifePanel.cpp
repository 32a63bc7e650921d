/*
 * Keeps the life balls in step with the life count and floats a fading text over a regained one.
 * start() hides the panel outside live challenge attempts; otherwise it subscribes to the
 * session's life event and sets the first view without animation. onLifeChange() compares each
 * ball's active flag with the count, so the flags are the remembered state.
 */
#include "kickscene/scene/LifePanel.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <string>

namespace {

eng::Object* slotBall(eng::Object& root, int i) {
    return root.find("ball" + std::to_string(i));
}
eng::Object* slotAni(eng::Object& root, int i) {
    return root.find("Panel/ballAni" + std::to_string(i));
}

void play(eng::Object* ani) {
    if (!ani) return;
    // Switching off first lets an object that is still active start again.
    ani->setActive(false);
    ani->setActive(true);
}

}  // namespace

void LifePanel::start() {
    if (GameSession::sceneAttempt().mode != GameMode::CHALLANGE || GameSession::sceneAttempt().isReplay) {
        object().setActive(false);
        return;
    }
    GameSession* s = GameSession::instance.get();
    // The callback holds a weak handle, so it does nothing once the panel is gone.
    eng::Weak<LifePanel> self(this);
    if (s)
        _handler = s->onLifeChangeHander.add([self] {
            if (LifePanel* p = self.get()) p->onLifeChange();
        });
    const int lives = s ? s->life() : GameSession::sceneAttempt().life;
    for (int i = 1; i <= SLOTS; ++i) {
        eng::Object* b = slotBall(object(), i);
        if (b) b->setActive(lives >= i);
        if (eng::Object* a = slotAni(object(), i))
            if (b) a->transform().setPosition(b->transform().position());
    }
}

void LifePanel::onLifeChange() {
    GameSession* s = GameSession::instance.get();
    const int lives = s ? s->life() : GameSession::sceneAttempt().life;
    for (int i = 1; i <= SLOTS; ++i) {
        eng::Object* b = slotBall(object(), i);
        if (!b) continue;
        // Only slots whose state differs are touched: going from 3 lives to 2 changes ball3 alone.
        if (b->activeSelf() && lives < i) {
            b->setActive(false);
            play(slotAni(object(), i));
        } else if (!b->activeSelf() && lives >= i) {
            b->setActive(true);
            play(slotAni(object(), i));
            if (eng::Templates::has("ui/LifeAddPopUp"))
                if (eng::Object* pop = eng::Templates::instantiate("ui/LifeAddPopUp", &object()))
                    pop->transform().setPosition(b->transform().position());
        }
    }
}

void LifePanel::onDestroy() {
    // A zero handler means start() did not subscribe, as on a hidden panel.
    if (GameSession* s = GameSession::instance.get())
        if (_handler) s->onLifeChangeHander.remove(_handler);
}

void LifeAddPopUp::start() {
    eng::Tweens::moveLocal(transform(), transform().localPosition() + eng::Vec3(0, rise, 0), RISE_SECONDS);
    startRoutine(fade());
    eng::Object::destroy(&object(), LIFETIME);
}

eng::Routine LifeAddPopUp::fade() {
    co_await eng::WaitSeconds{FADE_AFTER};
    auto* t = getComponent<eng::ui::Text>();
    if (!t) t = object().getComponentInChildren<eng::ui::Text>();
    // The fade is per frame, not per second: from alpha 1, multiplying by 0.9 drops below 0.01
    // after 44 frames.
    while (t && t->color.a > FADE_END) {
        t->color.a *= FADE_KEEP;
        co_await eng::NextFrame{};
    }
}
