/*
 * Offers a sign-in before the new career opens, and leads to the career hub whether or not the
 * player accepts. Success, refusal and an existing sign-in all end in goOn, which runs its work
 * once; a failed sign-in only shows an alert and leaves the offer open. The two handlers on
 * GPlayService live for one attempt and are dropped on its answer or when the view is destroyed.
 */
#include "services/ui/ConnectGPlayView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

ConnectGPlayView* ConnectGPlayView::create() {
    Object* o = Templates::instantiate("ui/league/ConnectGPlayView");
    return o ? o->getComponent<ConnectGPlayView>() : nullptr;
}

void ConnectGPlayView::start() {
    if (GPlayService* g = GPlayService::instance.get(); g && g->isReady()) goOn();
}

void ConnectGPlayView::onOk() {
    GPlayService* g = GPlayService::instance.get();
    if (hide_ || !g) return;
    // Handlers of an earlier press are dropped first; otherwise pressing OK twice would answer one
    // sign-in with two alerts.
    removeHandlers();
    Weak<ConnectGPlayView> self(this);
    // Both handlers must be in place before ConnectService is called: when the player is already
    // connected, it runs the success handlers inside that very call.
    successId_ = g->OnConnectSuccessHandler.add(
        [self] {
            if (ConnectGPlayView* v = self.get()) {
                v->removeHandlers();
                v->goOn();
            }
        },
        this);
    failId_ = g->OnConnectFailHandler.add(
        [self] {
            if (ConnectGPlayView* v = self.get()) {
                v->removeHandlers();
                Alert::create(LM::getText("connectGPFail"), nullptr, nullptr, false);
            }
        },
        this);
    g->ConnectService();
}

void ConnectGPlayView::onCancel() {
    goOn();
}

void ConnectGPlayView::goOn() {
    if (hide_) return;
    // Set before anything opens, so a late sign-in answer or a second press cannot open the hub
    // again while this view is going away.
    hide_ = true;
    // An opener set by the hub wins; loading the scene is the fallback when none is set.
    if (openCareerHub)
        openCareerHub();
    else
        Engine::get().scenes().loadScene("LeagueScene");
    Object::destroy(&object());
}

void ConnectGPlayView::removeHandlers() {
    if (GPlayService* g = GPlayService::instance.get()) {
        g->OnConnectSuccessHandler.remove(successId_);
        g->OnConnectFailHandler.remove(failId_);
    }
    successId_ = failId_ = 0;
}

void ConnectGPlayView::onDestroy() {
    // Covers leaving with a sign-in still pending, when neither handler has run to remove itself
    // and its partner.
    removeHandlers();
}

Object* ConnectGPlayView::build(Object* parent) {
    svc::Popup p = svc::popup(parent, "ConnectGPlayView", "gamesProfileTitle", {640, 600}, svc::POPUP_ORDER, false);
    Text* t = svc::keyedText(p.panel, "Text", "connectGPOffer", TypeSize::body);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 50}, {560, 260});
    Object* btns = Style::element("btns", p.panel);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 44}, {580, Metrics::buttonHeight}, {0.5f, 0});
    Button* ok = svc::keyedButton(btns, "okBtn", "signIn", ButtonKind::Primary, {260, Metrics::buttonHeight});
    ok->getComponent<RectTransform>()->place({0.5f, 0.5f}, {140, 0}, {260, Metrics::buttonHeight});
    Button* cancel = svc::keyedButton(btns, "cancelBtn", "notNow", ButtonKind::Secondary, {260, Metrics::buttonHeight});
    cancel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {-140, 0}, {260, Metrics::buttonHeight});
    auto* v = p.root->addComponent<ConnectGPlayView>();
    svc::wire(ok, v, &ConnectGPlayView::onOk);
    svc::wire(cancel, v, &ConnectGPlayView::onCancel);
    // The back key is "Not now": on to the new career's hub.
    Weak<ConnectGPlayView> w(v);
    p.root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (ConnectGPlayView* x = w.get()) x->onCancel();
    };
    return p.root;
}
