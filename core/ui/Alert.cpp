/*
 * Builds a confirmation box from a template, animates it in and runs one of two stored actions
 * when it goes. The create functions fill in the text and actions, start registers the box in the
 * shared instance, and BackKey reads that to give it the back key ahead of other views. OK, Cancel
 * and the back key all end in close, which lets only the first of them through.
 */
#include "core/ui/Alert.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/sound/SoundManager.h"
#include "core/ui/BackKey.h"

using namespace eng;
using namespace eng::ui;

void Alert::setUp(Alert* a, const std::string& textPath, const std::string& text, Action ok, Action cancel,
                  bool showCancel) {
    if (Object* t = a->object().find(textPath))
        if (Text* txt = t->getComponent<Text>()) txt->setText(text);
    // Hiding the button leaves cancelHandler in place, and the back key still runs it.
    if (Object* c = a->object().find("Panel/btns/cancelBtn")) c->setActive(showCancel);
    a->okHandler = std::move(ok);
    a->cancelHandler = std::move(cancel);
}

Alert* Alert::create(const std::string& text, Action ok, Action cancel, bool showCancel) {
    Object* o = Templates::instantiate("ui/Alert");
    Alert* a = o ? o->getComponent<Alert>() : nullptr;
    if (!a) {
        Log::warn("ui/Alert has no Alert");
        return nullptr;
    }
    setUp(a, "Panel/Text", text, std::move(ok), std::move(cancel), showCancel);
    return a;
}

void Alert::start() {
    // Registered even when the game time runs slowed or stopped, so the back key closes this alert and
    // not the view behind it too; then it animates on real time.
    instance = this;
    Object* panel = object().find("Panel");
    // Without a panel the box skips its animation but is already registered and still answers the
    // back key.
    if (!panel) return;
    CanvasGroup* g = panel->getOrAddComponent<CanvasGroup>();
    _canvasGroup = g;
    // Sampled once here: at a time scale of 0 the tweens run on real time, at exactly 1 they
    // follow game time.
    const bool real = Time::timeScale() != 1.0f;
    g->alpha = 0;
    UITween::fade(*g, 1.0f, FADE_SECONDS).setEase(Ease::Linear).setRealTime(real);
    panel->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    Tweens::scale(panel->transform(), Vec3::one(), SCALE_SECONDS).setEase(Ease::OutBack).setRealTime(real);
}

void Alert::update() {
    if (closing_ || !Input::getKeyDown(Key::Escape)) return;
    // Marked before onCancel, because the cancel action may open or close views whose back
    // handlers update later in this frame and must find the press used.
    BackKey::markTaken();
    SoundManager::playSound(&SoundManager::btnClickSound);
    onCancel();
}

bool Alert::backKeyUsedThisFrame() {
    return BackKey::takenThisFrame();
}

// The action comes in by value, so the running copy survives if onDestroy empties the stored
// handlers meanwhile.
void Alert::close(Action a) {
    if (closing_) return;
    // Set before the action runs, so an action that calls onOk or onCancel again returns at once.
    closing_ = true;
    Weak<Alert> self(this);
    if (a) a();
    // The action may already have destroyed this box; the weak handle then gives null and nothing
    // is destroyed twice.
    if (Alert* me = self.get()) Object::destroy(&me->object());
}

void Alert::onOk() {
    close(okHandler);
}

void Alert::onCancel() {
    close(cancelHandler);
}

void Alert::onDestroy() {
    okHandler = nullptr;
    cancelHandler = nullptr;
    // A newer alert that has registered itself since stays registered.
    if (instance.get() == this || !instance) instance.reset();
}

Alert2* Alert2::create(const std::string& text, Action ok, Action cancel, bool showCancel) {
    Object* o = Templates::instantiate("ui/Alert2");
    Alert2* a = o ? o->getComponent<Alert2>() : nullptr;
    if (!a) {
        Log::warn("ui/Alert2 has no Alert2");
        return nullptr;
    }
    setUp(a, "Panel/Panel/Text", text, std::move(ok), std::move(cancel), showCancel);
    return a;
}

void Alert2::setBtnStr(const std::string& okText, const std::string& cancelText) {
    if (Object* t = object().find("Panel/btns/okBtn/Text"))
        if (Text* txt = t->getComponent<Text>()) txt->setText(okText);
    if (Object* t = object().find("Panel/btns/cancelBtn/Text"))
        if (Text* txt = t->getComponent<Text>()) txt->setText(cancelText);
}
