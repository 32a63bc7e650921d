/*
 * Builds the popup template and handles its closing. registerTemplate has to run before create can
 * instantiate the view, and create returns null when it gets none. The close button, the back
 * button and the ESC handler share one function that ends in onClose, which resets the game mode,
 * removes the view and may schedule the start page.
 */
#include "replay/ReplayView.h"

#include "core/DelayCall.h"
#include "core/start/MenuKit.h"
#include "core/start/StartPageView.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UIZoomEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"
#include "kickscene/GameSession.h"

using namespace eng;

ReplayView* ReplayView::create(bool openAddSlots) {
    Object* o = Templates::instantiate("ui/replay/ReplayView");
    ReplayView* v = o ? o->getComponent<ReplayView>() : nullptr;
    if (v) v->openAddSlots = openAddSlots;
    return v;
}

void ReplayView::onClose() {
    // The view may live on while its zoom plays; a second press must not schedule a second start
    // page.
    if (closing_) return;
    closing_ = true;
    GameSession::mode = GameMode::LEAGUE;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true)) z->hide(true);
    else Object::destroy(&object());
    // The delayed call captures nothing, so it does not need the view to exist by then.
    if (Engine::get().scenes().activeSceneName() == "StartScene")
        DelayCall::call([] { StartPageView::create(); }, REOPEN_DELAY);
}

void ReplayView::registerTemplate() {
    Templates::add("ui/replay/ReplayView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ReplayView", "localReplays", {600, 560});
        auto* view = p.root->addComponent<ReplayView>();
        // Held weakly, so a handler that outlasts the view does nothing.
        Weak<ReplayView> wv(view);
        auto close = [wv] {
            if (ReplayView* v = wv.get()) v->onClose();
        };
        p.closeBtn->onClick.add(close, LifeRef(view));
        ui::Button* back = MenuKit::keyedButton(p.panel, "backBtn", "back", ui::ButtonKind::Secondary, {280, 88});
        back->getComponent<ui::RectTransform>()->place({0.5f, 0}, {0, 56}, {280, 88}, {0.5f, 0});
        back->onClick.add(close, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ui::ViewPaths::declare("ui/replay/ReplayView", {"Panel", "Panel/closeBtn", "Panel/backBtn"});
}
