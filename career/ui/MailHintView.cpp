/*
 * Builds the two-button reminder popup from a template and runs the caller's choice at most once.
 * The caller passes both actions to create, and the buttons reach the view through weak handles,
 * so a tap after it is gone does nothing. Both choices and the back key end in close, whose flag
 * blocks further taps during the closing.
 */
#include "career/ui/MailHintView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/PopupKit.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"

using namespace eng;
using namespace eng::ui;

// Returns null when the template gives no object or no view on it; the actions are then dropped
// and neither will run.
MailHintView* MailHintView::create(Action okHandle, Action cancelHandle) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<MailHintView>() : nullptr;
    if (!v) return nullptr;
    v->okHandle = std::move(okHandle);
    v->cancelHandle = std::move(cancelHandle);
    return v;
}

void MailHintView::onOk() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    // Copied first because close empties both actions; the copy then runs with the popup already
    // on its way out.
    Action a = okHandle;
    close();
    if (a) a();
}

void MailHintView::onCancel() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Action a = cancelHandle;
    close();
    if (a) a();
}

void MailHintView::onBack() {
    // Neither choice: the reminder goes and the hub stays as it was.
    close();
}

void MailHintView::close() {
    if (closing_) return;
    closing_ = true;
    okHandle = cancelHandle = nullptr;
    PopupKit::close(object());
}

void MailHintView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message m = PopupKit::message(parent, "MailHintView", "mailHintTitle", "mailHintRead", {600, 520});
        m.body->setText(LM::getText("mailHintText"));
        Button* later = MenuKit::keyedButton(m.panel, "cancelBtn", "mailHintPlay", ButtonKind::Secondary, {260, 88});
        auto* v = m.root->addComponent<MailHintView>();
        Weak<MailHintView> w(v);
        // The two choices side by side: read (OK) and play on.
        m.okBtn->getComponent<RectTransform>()->place({0.5f, 0}, {140, 50}, {260, 88}, {0.5f, 0});
        // With centres at 140 on either side and a width of 260, each button starts 10 from the
        // middle, which leaves a gap of 20.
        later->getComponent<RectTransform>()->place({0.5f, 0}, {-140, 50}, {260, 88}, {0.5f, 0});
        PopupKit::onClick(m.okBtn, v, [w] {
            if (MailHintView* x = w.get()) x->onOk();
        });
        PopupKit::onClick(later, v, [w] {
            if (MailHintView* x = w.get()) x->onCancel();
        });
        // The close button counts as playing on, unlike the back key, which runs neither action.
        PopupKit::onClick(m.closeBtn, v, [w] {
            if (MailHintView* x = w.get()) x->onCancel();
        });
        m.root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (MailHintView* x = w.get()) x->onBack();
        };
        return m.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/okBtn", "Panel/cancelBtn", "Panel/closeBtn", "Panel/desc"});
}
