/*
 * Casts at the pointer through the UI and looks from each hit up through its parents, so a picture
 * or label inside a button counts as the button itself.
 */
#include "kickscene/scene/tuto/TutoLevel.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

bool tuto::pointerOnButton() {
    eng::ui::UISystem* ui = eng::ui::UISystem::get();
    if (!ui) return false;
    for (eng::Object* o : ui->raycastAll(eng::Input::mousePosition()))
        if (o->getComponentInParent<eng::ui::Selectable>()) return true;
    return false;
}
