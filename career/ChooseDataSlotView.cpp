/*
 * Shows the slot picker's popup and leads back to the start page when it is cancelled. The close
 * button, the back button and ESC share one cancel callback that ends in onCancel, which closes
 * the popup and creates the start page after REOPEN_DELAY.
 */
#include "career/ChooseDataSlotView.h"

#include "core/DelayCall.h"
#include "core/start/MenuKit.h"
#include "core/start/StartPageView.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UIZoomEffect.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

using namespace eng;

ChooseDataSlotView* ChooseDataSlotView::create(bool forLoad) {
    Object* o = Templates::instantiate("ui/league/ChooseDataSlotView");
    ChooseDataSlotView* v = o ? o->getComponent<ChooseDataSlotView>() : nullptr;
    if (v) v->forLoad = forLoad;
    return v;
}

void ChooseDataSlotView::onCancel() {
    // Further presses during the closing would otherwise each queue another start page.
    if (closing_) return;
    closing_ = true;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true)) z->hide(true);
    else Object::destroy(&object());
    // The callback holds nothing of the picker, which may be gone when the delay ends.
    DelayCall::call([] { StartPageView::create(); }, REOPEN_DELAY);
}

void ChooseDataSlotView::registerTemplate() {
    Templates::add("ui/league/ChooseDataSlotView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ChooseDataSlotView", "chooseSlotLoad", {600, 560});
        auto* view = p.root->addComponent<ChooseDataSlotView>();
        // The buttons and ESC keep a weak reference, so a late call on a destroyed picker does
        // nothing.
        Weak<ChooseDataSlotView> wv(view);
        auto cancel = [wv] {
            if (ChooseDataSlotView* v = wv.get()) v->onCancel();
        };
        p.closeBtn->onClick.add(cancel, LifeRef(view));
        ui::Button* back = MenuKit::keyedButton(p.panel, "backBtn", "back", ui::ButtonKind::Secondary, {280, 88});
        back->getComponent<ui::RectTransform>()->place({0.5f, 0}, {0, 56}, {280, 88}, {0.5f, 0});
        back->onClick.add(cancel, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = cancel;
        return p.root;
    });
    ui::ViewPaths::declare("ui/league/ChooseDataSlotView", {"Panel", "Panel/closeBtn", "Panel/backBtn"});
}
