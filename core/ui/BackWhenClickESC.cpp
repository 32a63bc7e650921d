/*
 * Two components that guard against repeated input: one runs a view's back action on Escape and by
 * default switches itself off afterwards, the other holds a button off for a few seconds and then
 * removes itself.
 */
#include "core/ui/BackWhenClickESC.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/Selectable.h"

#include "core/sound/SoundManager.h"
#include "core/ui/BackKey.h"

void BackWhenClickESC::update() {
    // Only the topmost view on screen acts on a press (see BackKey).
    if (!eng::Input::getKeyDown(eng::Key::Escape) || BackKey::actingHandler() != this) return;
    if (callBack) callBack();
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (disableWhenESC) {
        callBack = nullptr;
        setEnabled(false);
    }
}

void TempraryDisableBtn::start() {
    auto* b = getComponent<eng::ui::Button>();
    if (!b) {
        destroy();
        return;
    }
    b->interactable = false;
    startRoutine(restore());
}

eng::Routine TempraryDisableBtn::restore() {
    co_await eng::WaitSeconds{DISABLE_SECONDS};
    // Looked up again, as the button may have gone during the wait.
    if (auto* b = getComponent<eng::ui::Button>()) b->interactable = true;
    destroy();
}
