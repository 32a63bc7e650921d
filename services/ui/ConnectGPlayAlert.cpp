/*
 * Asks a signed-out player to sign in, and goes away on either button. The prompt does not wait
 * for the sign-in: OK starts it through GPlayService and closes at once, so the result reaches
 * only those listening to that service's handlers. All ways out meet in close, whose flag turns
 * later presses into no-ops.
 */
#include "services/ui/ConnectGPlayAlert.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/sound/SoundManager.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

ConnectGPlayAlert* ConnectGPlayAlert::create() {
    // The result is null when no object comes back or its root lacks the component, so callers
    // must test it.
    Object* o = Templates::instantiate("ui/league/ConnectGPlayAlert");
    return o ? o->getComponent<ConnectGPlayAlert>() : nullptr;
}

void ConnectGPlayAlert::start() {
    if (GPlayService* g = GPlayService::instance.get(); g && g->isReady()) close();
}

void ConnectGPlayAlert::onOk() {
    if (closed_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    // Without a service in the scene, OK only closes the prompt.
    if (GPlayService* g = GPlayService::instance.get()) g->ConnectService();
    close();
}

void ConnectGPlayAlert::onCancel() {
    if (closed_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    close();
}

void ConnectGPlayAlert::close() {
    closed_ = true;
    Object::destroy(&object());
}

Object* ConnectGPlayAlert::build(Object* parent) {
    // The order is 20 above the one ConnectGPlayView uses, which keeps the two popups apart when
    // both are open.
    svc::Popup p =
        svc::popup(parent, "ConnectGPlayAlert", "gamesProfileTitle", {620, 520}, svc::POPUP_ORDER + 20, false);
    Text* t = svc::keyedText(p.panel, "Text", "connectGPAlert", TypeSize::body);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 30}, {540, 200});
    Object* btns = Style::element("btns", p.panel);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 44}, {560, Metrics::buttonHeight}, {0.5f, 0});
    Button* ok = svc::keyedButton(btns, "okBtn", "signIn", ButtonKind::Primary, {250, Metrics::buttonHeight});
    // The button offsets of 135 and -135 lie 270 apart, which leaves a gap of 20 between two
    // buttons 250 wide.
    ok->getComponent<RectTransform>()->place({0.5f, 0.5f}, {135, 0}, {250, Metrics::buttonHeight});
    Button* cancel =
        svc::keyedButton(btns, "cancelBtn", "alertCancel", ButtonKind::Secondary, {250, Metrics::buttonHeight});
    cancel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {-135, 0}, {250, Metrics::buttonHeight});
    auto* v = p.root->addComponent<ConnectGPlayAlert>();
    svc::wire(ok, v, &ConnectGPlayAlert::onOk);
    svc::wire(cancel, v, &ConnectGPlayAlert::onCancel);
    return p.root;
}
