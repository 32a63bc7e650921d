/*
 * Keeps one registered busy overlay and delays its removal. awake registers it and notes the time,
 * close only flags it, and update starts the fade once the least time has passed.
 */
#include "core/ui/AsynLoadingView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITween.h"

AsynLoadingView* AsynLoadingView::create() {
    if (instance) return nullptr;
    eng::Object* o = eng::Templates::instantiate("ui/league/AsynLoadingView");
    AsynLoadingView* v = o ? o->getComponent<AsynLoadingView>() : nullptr;
    if (!v) eng::Log::warn("ui/league/AsynLoadingView has no AsynLoadingView");
    return v;
}

void AsynLoadingView::close() {
    if (AsynLoadingView* v = instance.get()) v->needDestroy = true;
    // Unregistering now lets create put up a new overlay while this one is still waiting or
    // fading.
    instance.reset();
}

void AsynLoadingView::awake() {
    instance = this;
    _startTime = eng::Time::timeD();
}

void AsynLoadingView::update() {
    // Closed at 0.2 s, it waits until 1.0 s and is gone at about 1.3 s; _hiding keeps later frames
    // from starting the fade again.
    if (needDestroy && !_hiding && eng::Time::timeD() - _startTime >= MIN_SECONDS) hide();
}

void AsynLoadingView::hide() {
    _hiding = true;
    // It fades where it stands: sliding away it crossed the screen that opened meanwhile (the reward
    // screen's totals).
    if (auto* c = getComponent<eng::ui::Canvas>()) c->inputEnabled = false;
    auto* g = getComponent<eng::ui::CanvasGroup>();
    if (!g) g = object().addComponent<eng::ui::CanvasGroup>();
    // The object may be destroyed before the fade ends, so the callback holds it weakly.
    eng::Weak<eng::Object> self(&object());
    eng::ui::UITween::fade(*g, 0, FADE_SECONDS).onComplete([self] {
        if (eng::Object* o = self.get()) eng::Object::destroy(o);
    });
}

void AsynLoadingView::onDestroy() {
    if (instance.get() == this) instance.reset();
}
