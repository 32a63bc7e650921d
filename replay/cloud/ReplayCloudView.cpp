/*
 * Builds a pop-up with a fixed message and hands over to the local replay library when it is left.
 * registerTemplate has to run before create can find the template. The close button, the back
 * button and the Escape handler share one lambda that leads to onClose, which starts the hide
 * effect and leaves the rest to a delayed call.
 */
#include "replay/cloud/ReplayCloudView.h"

#include "core/DelayCall.h"
#include "core/start/MenuKit.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UIZoomEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"
#include "replay/ReplayView.h"

using namespace eng;
using namespace eng::ui;

ReplayCloudView* ReplayCloudView::create() {
    Object* o = Templates::instantiate("ui/replay/ReplayCloudView");
    Log::info("cloud replays: the browser opened; there is no cloud store in this build");
    // Null when the template gives no object or the object lacks this component; the log line
    // above is written in both cases.
    return o ? o->getComponent<ReplayCloudView>() : nullptr;
}

void ReplayCloudView::awake() {
    instance = this;
    object().dontDestroyOnLoad();
}

void ReplayCloudView::onDestroy() {
    // A view clears the pointer only while it is the current one, so destroying an older view
    // leaves a newer one registered.
    if (instance.get() == this) instance.reset();
}

void ReplayCloudView::onClose() {
    // Without this guard a second click during the delay would schedule another call and open the
    // library twice.
    if (closing_) return;
    closing_ = true;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true)) z->hide(false);
    // The view may be destroyed before the delay ends, so the call holds it weakly; the library
    // opens even then.
    Weak<ReplayCloudView> w(this);
    DelayCall::call(
        [w] {
            if (ReplayCloudView* v = w.get()) Object::destroy(&v->object());
            ReplayView::create(false);
        },
        REOPEN_DELAY);
}

void ReplayCloudView::registerTemplate() {
    Templates::add("ui/replay/ReplayCloudView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ReplayCloudView", "cloudReplays", {600, 460});
        Text* msg = MenuKit::keyedText(p.panel, "Text", "cloudNotReady", TypeSize::body, Palette::textMuted);
        RectTransform::of(&msg->object())->stretch(48, 150, 48, 150);
        msg->raycastTarget = false;
        Button* back = MenuKit::keyedButton(p.panel, "backBtn", "back", ButtonKind::Secondary, {280, 88});
        RectTransform::of(&back->object())->place({0.5f, 0}, {0, 56}, {280, 88}, {0.5f, 0});
        auto* view = p.root->addComponent<ReplayCloudView>();
        Weak<ReplayCloudView> w(view);
        auto close = [w] {
            if (ReplayCloudView* v = w.get()) v->onClose();
        };
        p.closeBtn->onClick.add(close, LifeRef(view));
        back->onClick.add(close, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ViewPaths::declare("ui/replay/ReplayCloudView", {"Panel", "Panel/closeBtn", "Panel/backBtn", "Panel/Text"});
}
