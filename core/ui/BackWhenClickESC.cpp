#include "core/ui/BackWhenClickESC.h"

#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

void BackWhenClickESC::update() {
    if (!eng::Input::getKeyDown(eng::Key::Escape)) return;
    eng::ui::Canvas* c = object().getComponentInParent<eng::ui::Canvas>();
    if (c && !(c->isActiveAndEnabled() && c->inputEnabled)) return;
    if (Alert::instance || Alert::backKeyUsedThisFrame()) return;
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
    if (auto* b = getComponent<eng::ui::Button>()) b->interactable = true;
    destroy();
}
