#include "core/BackToStartPage.h"

#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"

void BackToStartPage::update() {
    if (!eng::Input::getKeyDown(eng::Key::Escape) || Alert::instance || Alert::backKeyUsedThisFrame()) return;
    // A view on screen with a back action of its own (a picker, a pop-up) takes the key.
    for (BackWhenClickESC* b : eng::Object::findObjectsOfType<BackWhenClickESC>())
        if (b->isActiveAndEnabled()) return;
    eng::Engine::get().scenes().loadScene("StartScene");
}
