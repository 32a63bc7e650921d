/*
 * Shows the no-energy message, one at a time: awake records the open pop-up in instance, and
 * create returns null while that is set.
 */
#include "progression/AddEnergyView.h"

#include "core/LM.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

AddEnergyView* AddEnergyView::create() {
    if (instance) return nullptr;
    eng::Object* o = eng::Templates::instantiate("ui/league/AddEnergyView");
    return o ? o->getComponent<AddEnergyView>() : nullptr;
}

void AddEnergyView::awake() { instance = this; }

// Several controls lead here, so closing_ lets the first call through alone. The instance is
// cleared before the pop-up closes, so a new one can be opened at once.
void AddEnergyView::onClose() {
    if (closing_) return;
    closing_ = true;
    instance.reset();
    PopupKit::close(object());
}

void AddEnergyView::registerTemplate() {
    eng::Templates::add("ui/league/AddEnergyView", [](eng::Object* parent) {
        PopupKit::Message m = PopupKit::message(parent, "AddEnergyView", "noEnergyTitle", "ok", {600, 520});
        m.body->setText(LM::getText("noEnergyText"));
        auto* v = m.root->addComponent<AddEnergyView>();
        // The weak handle makes a late close harmless once the view is gone.
        eng::Weak<AddEnergyView> w(v);
        PopupKit::onCloseAll(m, v, [w] {
            if (AddEnergyView* x = w.get()) x->onClose();
        });
        return m.root;
    });
    eng::ui::ViewPaths::declare("ui/league/AddEnergyView", {"Panel", "Panel/desc", "Panel/okBtn", "Panel/closeBtn"});
}
