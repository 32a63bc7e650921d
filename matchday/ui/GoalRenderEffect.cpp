/*
 * Runs a goal row's flash once, as a chain: start hides the name and waits, shake launches the
 * movement and the blinking together, and blink sets the lasting colours and destroys the
 * component.
 */
#include "matchday/ui/GoalRenderEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void GoalRenderEffect::start() {
    if (eng::ui::Text* n = nameTxt.get()) n->object().setActive(false);
    eng::Weak<GoalRenderEffect> self(this);
    eng::Tweens::delayedCall(this, START_DELAY, [self] {
        if (GoalRenderEffect* e = self.get()) e->shake();
    });
}

void GoalRenderEffect::shake() {
    // An effect disabled during the delay stops here, so the name stays hidden.
    if (!enabled()) return;
    eng::Tweens::shakePosition(transform(), SHAKE_SECONDS, eng::Vec3(SHAKE_STRENGTH, SHAKE_STRENGTH, 0), SHAKE_VIBRATO);
    startRoutine(blink());
}

eng::Routine GoalRenderEffect::blink() {
    for (int i = 0; i < BLINKS; ++i) {
        // Even steps take colors[0], odd ones colors[1]; ten steps last about a second.
        if (eng::ui::Image* bg = _bg.get()) bg->color = colors[static_cast<size_t>(i % 2)];
        co_await eng::WaitSeconds{BLINK_SECONDS};
    }
    if (eng::ui::Image* bg = _bg.get()) bg->color = goalColor;
    if (auto* t = getComponent<eng::ui::Text>()) t->color = eng::Color::hex(0xffe14d);
    // The scorer stands beside the goal line once the flash is over.
    if (eng::ui::Text* n = nameTxt.get()) n->object().setActive(!n->text().empty());
    destroy();
}
