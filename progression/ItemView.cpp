/*
 * Keeps at most one shop open through a shared weak handle and ties it to the career session.
 * Creating it either switches the open shop's tab or builds one from the registered template, and
 * waking publishes the handle and notifies the session. Closing releases the handle first, then
 * closes the pop-up and may schedule the career hub; destruction sends the matching hide notice.
 */
#include "progression/ItemView.h"

#include "career/LeagueMainView.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>

ItemView* ItemView::create(int tab, bool gemFirst, bool agentFirst) {
    // An open shop only changes tab; the gemFirst and agentFirst passed here are not applied to
    // it.
    if (ItemView* open = instance.get()) {
        open->setTab(tab);
        return open;
    }
    eng::Object* o = eng::Templates::instantiate("ui/league/ItemView");
    ItemView* v = o ? o->getComponent<ItemView>() : nullptr;
    if (!v) return nullptr;
    v->gemFirst = gemFirst;
    v->agentFirst = agentFirst;
    v->setTab(tab);
    return v;
}

void ItemView::awake() {
    instance = this;
    LeagueSession::instance().onItemViewShow();
}

void ItemView::onDestroy() {
    // onClose has already emptied the handle, so a newer shop may have filled it before this one
    // is destroyed; that shop's handle must stay.
    if (instance.get() == this || !instance) instance.reset();
    if (LeagueSession::hasInstance()) LeagueSession::instance().onItemViewHide();
}

void ItemView::setTab(int t) {
    // The clamp also keeps the index inside the four titles: 7 becomes 3 and -1 becomes 0.
    tab = std::clamp(t, SHOES_TAB, OTHERS_TAB);
    static const char* const titles[] = {"shopShoes", "shopBoosts", "shopCoinsAndGems", "shopOtherItems"};
    if (eng::Object* title = object().find("Panel/title"))
        if (auto* text = title->getComponent<eng::ui::Text>()) text->setText(LM::getText(titles[tab]));
}

void ItemView::onClose() {
    // A second press while closing would otherwise schedule the hub twice.
    if (closing_) return;
    closing_ = true;
    instance.reset();
    PopupKit::close(object());
    // Closed in the career scene outside a match and not over a screen it returns to: back to the hub.
    const bool career = eng::Engine::get().scenes().activeSceneName() == "LeagueScene";
    // Either back flag keeps the hub from opening on top of the screen the player returns to.
    if (career && !isBackToConfirmStartMatchView && !isBackToEventView && !MatchSimulator::instance)
        DelayCall::call([] { LeagueMainView::create(); }, HUB_DELAY);
}

void ItemView::registerTemplate() {
    eng::Templates::add("ui/league/ItemView", [](eng::Object* parent) {
        PopupKit::Message m = PopupKit::message(parent, "ItemView", "shopShoes", "ok", {640, 560});
        m.body->setText(LM::getText("shopNothingOnSale"));
        auto* v = m.root->addComponent<ItemView>();
        eng::Weak<ItemView> w(v);
        PopupKit::onCloseAll(m, v, [w] {
            if (ItemView* x = w.get()) x->onClose();
        });
        eng::Log::info("the shop has nothing on sale in this build");
        return m.root;
    });
    eng::ui::ViewPaths::declare("ui/league/ItemView", {"Panel", "Panel/title", "Panel/desc", "Panel/okBtn"});
}
