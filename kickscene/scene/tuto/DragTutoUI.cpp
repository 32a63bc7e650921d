/*
 * Keeps its image hidden for a short delay, then shows it with the text child of the current
 * tutorial, or destroys the object if that tutorial has none. A touch can also remove it during
 * the delay, which the weak handle allows for.
 */
#include "kickscene/scene/tuto/DragTutoUI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"

#include "core/DelayCall.h"
#include "kickscene/scene/tuto/TutoLevel.h"

#include <string>

void DragTutoUI::start() {
    if (auto* img = getComponent<eng::ui::Image>()) img->setEnabled(false);
    eng::Weak<DragTutoUI> self(this);
    DelayCall::call(
        [self] {
            if (DragTutoUI* d = self.get()) d->show();
        },
        SHOW_DELAY);
}

void DragTutoUI::show() {
    const int t = tuto::current();
    if (t != 1 && t != 3 && t != 4) {
        _removed = true;
        eng::Object::destroy(&object());
        return;
    }
    if (auto* img = getComponent<eng::ui::Image>()) img->setEnabled(true);
    if (eng::Object* text = object().find("Text" + std::to_string(t))) text->setActive(true);
}

void DragTutoUI::update() {
    if (_removed) return;
    // The time scale must be exactly 1, so touches in a paused or slowed game leave the
    // instruction up.
    if (eng::Input::getMouseButton(0) && eng::Time::timeScale() == 1.0f && tuto::touchActs()) {
        _removed = true;
        eng::Object::destroy(&object());
    }
}
