/*
 * Shows the skill card and, once it is closed, brings back the screen the player came from. Both
 * buttons and the escape key share one close, which removes the card and schedules the next screen
 * after HUB_DELAY.
 */
#include "progression/AssignSkillView.h"

#include "core/GameConfig.h"

#include "career/LeagueMainView.h"
#include "core/DelayCall.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"
#include "modes/EventView.h"

using namespace eng;

AssignSkillView* AssignSkillView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<AssignSkillView>() : nullptr;
}

void AssignSkillView::awake() {
    instance = this;
}

void AssignSkillView::onDestroy() {
    // A newer card may have registered itself in awake before this one is destroyed; its entry
    // must stay, so only an own or dead handle is cleared.
    if (instance.get() == this || !instance) instance = nullptr;
}

void AssignSkillView::close() {
    // A second press during the closing would otherwise schedule the next screen twice.
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
    if (GameConfig::AUTO_PLAY()) return;  // the harness goes on by itself: the screen only goes
    // The delayed calls capture nothing of this view, so they still work after it is destroyed.
    if (backToEventView) DelayCall::call([] { EventView::create(); }, HUB_DELAY);
    else DelayCall::call([] { LeagueMainView::create(); }, HUB_DELAY);
}

void AssignSkillView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message p = PopupKit::message(parent, "AssignSkillView", "assignSkills", "alertOk", {600, 460});
        auto* view = p.root->addComponent<AssignSkillView>();
        Weak<AssignSkillView> wv(view);
        auto close = [wv] {
            if (AssignSkillView* v = wv.get()) v->close();
        };
        PopupKit::onClick(p.okBtn, view, close);
        PopupKit::onClick(p.closeBtn, view, close);
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/okBtn", "Panel/closeBtn"});
}
