#include "career/LeagueOrCupEndView.h"

#include "career/LeagueMainView.h"
#include "core/DelayCall.h"
#include "core/start/MenuKit.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UIZoomEffect.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

using namespace eng;

LeagueOrCupEndView* LeagueOrCupEndView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueOrCupEndView>() : nullptr;
}

void LeagueOrCupEndView::close() {
    if (closing_) return;
    closing_ = true;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
    DelayCall::call([] { LeagueMainView::create(); }, HUB_DELAY);
}

void LeagueOrCupEndView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "LeagueOrCupEndView", "competitionEnd", {600, 420});
        auto* view = p.root->addComponent<LeagueOrCupEndView>();
        Weak<LeagueOrCupEndView> wv(view);
        auto close = [wv] {
            if (LeagueOrCupEndView* v = wv.get()) v->close();
        };
        ui::Button* ok = MenuKit::keyedButton(p.panel, "okBtn", "alertOk", ui::ButtonKind::Primary, {280, 88});
        ok->getComponent<ui::RectTransform>()->place({0.5f, 0}, {0, 60}, {280, 88}, {0.5f, 0});
        ok->onClick.add(close, LifeRef(view));
        p.closeBtn->onClick.add(close, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/okBtn", "Panel/closeBtn"});
}
