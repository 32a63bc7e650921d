/*
 * Shows the final score of an event match in a popup and leads on to the event list. create stores
 * the result on the new view, start writes the score line from it, and OK closes the popup and
 * opens EventView after NEXT_DELAY.
 */
#include "modes/EventMatchResultView.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"
#include "modes/EventView.h"

EventMatchResultView* EventMatchResultView::create(const MatchResult& result) {
    eng::Object* o = eng::Templates::instantiate(TEMPLATE);
    EventMatchResultView* v = o ? o->getComponent<EventMatchResultView>() : nullptr;
    if (v) v->result = result;
    return v;
}

void EventMatchResultView::start() {
    // An id without a team gives an empty name, so the goals are still shown.
    auto name = [](int id) {
        TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id);
        return t ? t->name : std::string();
    };
    if (eng::Object* o = object().find("Panel/desc"))
        if (auto* t = o->getComponent<eng::ui::Text>())
            t->setText(name(result.team1) + "   " + std::to_string(result.team1Goals) + " - " +
                       std::to_string(result.team2Goals) + "   " + name(result.team2));
}

void EventMatchResultView::onOK() {
    // A second tap while the popup closes would otherwise queue a second EventView.
    if (done_) return;
    done_ = true;
    PopupKit::close(object());
    DelayCall::call([] { EventView::create(); }, NEXT_DELAY);
}

void EventMatchResultView::registerTemplate() {
    eng::Templates::add(TEMPLATE, [](eng::Object* parent) {
        PopupKit::Message m = PopupKit::message(parent, "EventMatchResultView", "matchResult", "ok", {600, 480});
        auto* v = m.root->addComponent<EventMatchResultView>();
        eng::Weak<EventMatchResultView> w(v);
        PopupKit::onClick(m.okBtn, v, [w] {
            if (EventMatchResultView* x = w.get()) x->onOK();
        });
        // With the close button hidden, the OK button wired to onOK is the way on to the event
        // list.
        m.closeBtn->object().setActive(false);
        return m.root;
    });
    eng::ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/desc", "Panel/okBtn"});
}
