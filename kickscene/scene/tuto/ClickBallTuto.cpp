/*
 * Shows a tap pointer on the close-up ball a short delay after start, and destroys its own object
 * at the first press that counts. Outside tutorials 1 to 3 it goes at once.
 */
#include "kickscene/scene/tuto/ClickBallTuto.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"

#include "core/DelayCall.h"
#include "kickscene/scene/tuto/TutoLevel.h"

eng::Vec3 ClickBallTuto::getOffset(int t) {
    switch (t) {
        case 2:
            return {1.2f, -0.2f, 0};
        case 3:
            return {0, -0.64f, 0};
        default:
            return {0, 0, 0};
    }
}

void ClickBallTuto::start() {
    const int t = tuto::current();
    if (t == 0 || t > 3) {
        _removed = true;
        eng::Object::destroy(&object());
        return;
    }
    if (eng::Object* s = object().find("sprite")) s->setActive(false);
    // The weak handle lets a tap destroy the object during the delay without leaving the call a
    // dangling pointer.
    eng::Weak<ClickBallTuto> self(this);
    DelayCall::call(
        [self] {
            if (ClickBallTuto* c = self.get()) c->startTuto();
        },
        SHOW_DELAY);
}

void ClickBallTuto::startTuto() {
    eng::Object* s = object().find("sprite");
    eng::Object* b = ball.get();
    if (!s || !b) return;
    // With a ball radius of 0.75 the scale is 0.5, so tutorial 3's -0.64 becomes -0.32.
    const eng::Vec3 at = b->transform().position() + getOffset(tuto::current()) * (ballRadius / LESSON_BALL_RADIUS);
    s->transform().setPosition({at.x, at.y, b->transform().position().z - 0.2f});
    s->setActive(true);
}

void ClickBallTuto::update() {
    if (_removed || !eng::Input::getMouseButtonDown(0) || !tuto::touchActs()) return;
    _removed = true;
    eng::Object::destroy(&object());
}
