/*
 * Shows an upload dialog with a fixed message and runs the caller's action when it is closed.
 * create instantiates the template first and stores the action afterwards, so the action is not
 * yet there while the component wakes. Both buttons and the Escape handler end in onClose, which
 * detaches the action, starts the removal and runs the action last.
 */
#include "replay/cloud/UploadReplayView.h"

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

using namespace eng;
using namespace eng::ui;

UploadReplayView* UploadReplayView::create(std::function<void()> closeHandler) {
    Object* o = Templates::instantiate("ui/replay/UploadReplayView");
    UploadReplayView* v = o ? o->getComponent<UploadReplayView>() : nullptr;
    // Without a view the action is dropped and does not run.
    if (v) v->closeHandler = std::move(closeHandler);
    Log::info("cloud replays: the upload dialog opened; there is no cloud store in this build");
    return v;
}

void UploadReplayView::onClose() {
    if (closing_) return;
    closing_ = true;
    // Held in a local, the action outlives the dialog, which may be destroyed before the call at
    // the end. The member is emptied explicitly because a moved-from std::function has an
    // unspecified state.
    std::function<void()> h = std::move(closeHandler);
    closeHandler = {};
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
    // Calling an empty std::function throws, and a dialog may be created without an action.
    if (h) h();
}

void UploadReplayView::registerTemplate() {
    Templates::add("ui/replay/UploadReplayView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "UploadReplayView", "uploadReplay", {600, 460});
        Text* msg = MenuKit::keyedText(p.panel, "Text", "cloudNotReady", TypeSize::body, Palette::textMuted);
        RectTransform::of(&msg->object())->stretch(48, 150, 48, 150);
        msg->raycastTarget = false;
        Button* ok = MenuKit::keyedButton(p.panel, "closeBtn2", "back", ButtonKind::Secondary, {280, 88});
        RectTransform::of(&ok->object())->place({0.5f, 0}, {0, 56}, {280, 88}, {0.5f, 0});
        auto* view = p.root->addComponent<UploadReplayView>();
        Weak<UploadReplayView> w(view);
        auto close = [w] {
            if (UploadReplayView* v = w.get()) v->onClose();
        };
        p.closeBtn->onClick.add(close, LifeRef(view));
        ok->onClick.add(close, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ViewPaths::declare("ui/replay/UploadReplayView", {"Panel", "Panel/closeBtn", "Panel/Text"});
}
