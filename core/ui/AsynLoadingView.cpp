#include "core/ui/AsynLoadingView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "core/ui/UISlideEffect.h"

AsynLoadingView* AsynLoadingView::create() {
    if (instance) return nullptr;
    eng::Object* o = eng::Templates::instantiate("ui/league/AsynLoadingView");
    AsynLoadingView* v = o ? o->getComponent<AsynLoadingView>() : nullptr;
    if (!v) eng::Log::warn("ui/league/AsynLoadingView has no AsynLoadingView");
    return v;
}

void AsynLoadingView::close() {
    if (AsynLoadingView* v = instance.get()) v->needDestroy = true;
    instance.reset();
}

void AsynLoadingView::awake() {
    instance = this;
    _startTime = eng::Time::timeD();
}

void AsynLoadingView::update() {
    if (needDestroy && !_hiding && eng::Time::timeD() - _startTime >= MIN_SECONDS) hide();
}

void AsynLoadingView::hide() {
    _hiding = true;
    if (UISlideEffect* s = object().getComponentInChildren<UISlideEffect>(true))
        s->hide(true);
    else
        eng::Object::destroy(&object());
}

void AsynLoadingView::onDestroy() {
    if (instance.get() == this) instance.reset();
}
