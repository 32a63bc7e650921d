/*
 * Builds the end-of-competition card on a popup and sends its OK button, its close button and the
 * back key into one close. That close dismisses the popup and schedules the career hub after
 * HUB_DELAY. The template must be registered before create can find it by name.
 */
#include "career/LeagueOrCupEndView.h"

#include "career/LeagueMainView.h"
#include "core/DelayCall.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

using namespace eng;

LeagueOrCupEndView* LeagueOrCupEndView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueOrCupEndView>() : nullptr;
}

void LeagueOrCupEndView::close() {
    // Two quick taps would otherwise schedule two hubs.
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
    DelayCall::call([] { LeagueMainView::create(); }, HUB_DELAY);
}

void LeagueOrCupEndView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message p = PopupKit::message(parent, "LeagueOrCupEndView", "competitionEnd", "alertOk", {600, 460});
        auto* view = p.root->addComponent<LeagueOrCupEndView>();
        // The handlers hold the view weakly, so a late tap finds null and does nothing.
        Weak<LeagueOrCupEndView> wv(view);
        auto close = [wv] {
            if (LeagueOrCupEndView* v = wv.get()) v->close();
        };
        PopupKit::onClick(p.okBtn, view, close);
        PopupKit::onClick(p.closeBtn, view, close);
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/okBtn", "Panel/closeBtn"});
}
