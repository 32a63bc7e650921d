/*
 * Stops game time when the view wakes and sets it back to 1 in close().
 */
#include "modes/ui/BullEyeIntroView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

BullEyeIntroView* BullEyeIntroView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/BullEyeIntroView");
    return o ? o->getComponent<BullEyeIntroView>() : nullptr;
}

void BullEyeIntroView::awake() {
    eng::Time::setTimeScale(0);
}

void BullEyeIntroView::close() {
    // A second call must not touch the time scale again.
    if (_closed) return;
    _closed = true;
    eng::Time::setTimeScale(1);
    eng::Object::destroy(&object());
}
