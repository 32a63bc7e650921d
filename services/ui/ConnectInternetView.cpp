/*
 * Holds the player at a prompt until the network clock is ready or they give up. A retry disables
 * the button, asks GMTTimer and lands in onTime, which either hides the prompt or, after a pause,
 * restores the button for another try. Closing goes through hide and its zoom to onDestroy, where
 * the caller's callback runs. Since that callback carries no result, the caller has to test the
 * clock itself.
 */
#include "services/ui/ConnectInternetView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "services/GMTTimer.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {
constexpr const char* PATH = "ui/league/ConnectInternetView";
constexpr const char* RETRY_PATH = "Panel/btns/Button";
constexpr const char* MESSAGE_PATH = "Panel/Panel/Text";
}  // namespace

ConnectInternetView* ConnectInternetView::create(std::function<void()> callBack) {
    Object* o = Templates::instantiate(PATH);
    ConnectInternetView* v = o ? o->getComponent<ConnectInternetView>() : nullptr;
    // Stored only after the object is built, so nothing that runs during instantiation can count
    // on the callback being there.
    if (v) v->callBack = std::move(callBack);
    return v;
}

void ConnectInternetView::setMessage(const std::string& text) {
    svc::setText(object(), MESSAGE_PATH, text);
}

void ConnectInternetView::retry() {
    if (hiding) return;
    if (GMTTimer::isReady()) {
        hide();
        return;
    }
    Object* b = object().find(RETRY_PATH);
    // With the button off, only one ask is under way at a time; onTime turns it on again after a
    // failure.
    if (Button* btn = b ? b->getComponent<Button>() : nullptr) btn->interactable = false;
    setMessage(LM::getText("connecting"));
    Weak<ConnectInternetView> self(this);
    // The time passed in is ignored: onTime asks GMTTimer::isReady instead, so success is judged
    // by the same test as in retry.
    auto answer = [self](GMTTimer::DateTime) {
        if (ConnectInternetView* v = self.get()) v->onTime();
    };
    if (GMTTimer* clock = GMTTimer::instance.get())
        clock->getTime(answer);
    else
        answer(GMTTimer::NO_TIME);  // no clock in this scene: the ask fails at once
}

void ConnectInternetView::onTime() {
    if (hiding) return;  // closed meanwhile: the answer touches nothing
    if (GMTTimer::isReady()) {
        hide();
        GameHint::create(LM::getText("connected"), Palette::primary);
        return;
    }
    Weak<ConnectInternetView> self(this);
    // The failure is held back for RETRY_AGAIN_DELAY, so an ask that fails at once still shows
    // "connecting" for a second instead of flickering.
    DelayCall::call(
        [self] {
            ConnectInternetView* v = self.get();
            // The prompt may have been closed or destroyed during the delay, so both are tested
            // again before its children are touched.
            if (!v || v->hiding) return;
            Object* b = v->object().find(RETRY_PATH);
            if (Button* btn = b ? b->getComponent<Button>() : nullptr) btn->interactable = true;
            v->setMessage(LM::getText("no_internet"));
        },
        RETRY_AGAIN_DELAY);
}

void ConnectInternetView::hide() {
    if (hiding) return;
    hiding = true;
    svc::zoomOut(object());
}

void ConnectInternetView::onDestroy() {
    // The callback is moved out and the member cleared before the call, so it cannot run twice. It
    // sits here rather than in hide, so it also runs when the prompt is destroyed without being
    // closed first.
    std::function<void()> cb = std::move(callBack);
    callBack = nullptr;
    if (cb) cb();
}

Object* ConnectInternetView::build(Object* parent) {
    svc::Popup p = svc::popup(parent, "ConnectInternetView", "connectTitle", {620, 580}, svc::POPUP_ORDER);
    Image* box = Style::image(p.panel, "Panel", Palette::surface, Style::roundedSmall());
    box->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 20}, {540, 250});
    box->raycastTarget = false;
    Text* msg = svc::keyedText(&box->object(), "Text", "no_internet", TypeSize::body);
    msg->getComponent<RectTransform>()->stretch(24, 16, 24, 16);
    // Longer messages shrink to fit the box, but not below size 18.
    msg->bestFit = true;
    msg->minFontSize = 18;
    Object* btns = Style::element("btns", p.panel);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 48}, {540, Metrics::buttonHeight}, {0.5f, 0});
    Button* retry = svc::keyedButton(btns, "Button", "retryBtn", ButtonKind::Primary, {300, Metrics::buttonHeight});
    retry->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {300, Metrics::buttonHeight});
    auto* v = p.root->addComponent<ConnectInternetView>();
    svc::wire(retry, v, &ConnectInternetView::retry);
    svc::wire(p.closeBtn, v, &ConnectInternetView::hide);
    return p.root;
}
