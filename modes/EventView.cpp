/*
 * Tells the player in a popup that there is no event and leads back to the career hub.
 * registerTemplate builds the popup and wires its closing controls to onClose, which closes it and
 * opens LeagueMainView after HUB_DELAY.
 */
#include "modes/EventView.h"

#include "career/LeagueMainView.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

EventView* EventView::create() {
    eng::Object* o = eng::Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<EventView>() : nullptr;
}

void EventView::onClose() {
    // Closing can be asked for again before the popup is gone; the flag keeps a second hub from
    // being queued.
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
    DelayCall::call([] { LeagueMainView::create(); }, HUB_DELAY);
}

void EventView::registerTemplate() {
    eng::Templates::add(TEMPLATE, [](eng::Object* parent) {
        PopupKit::Message m = PopupKit::message(parent, "EventView", "eventsTitle", "back", {600, 520});
        m.body->setText(LM::getText("noEventNow"));
        auto* v = m.root->addComponent<EventView>();
        // The handler holds the view weakly, so a click after its destruction does nothing.
        eng::Weak<EventView> w(v);
        PopupKit::onCloseAll(m, v, [w] {
            if (EventView* x = w.get()) x->onClose();
        });
        return m.root;
    });
    eng::ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/desc", "Panel/okBtn"});
}
