/*
 * Parks a callback on a throwaway scene object that checks the game clock at each update and fires
 * once.
 */
#include "core/DelayCall.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

void DelayCall::call(Callback cb, float delay, std::any param) {
    if (delay <= 0.0f) {
        if (cb) cb(param);
        return;
    }
    eng::Object* o = eng::Object::create("DelayCall");
    auto* d = o->addComponent<DelayCall>();
    d->addCall(std::move(cb), delay, std::move(param));
}

void DelayCall::call(std::function<void()> cb, float delay) {
    call(
        [cb = std::move(cb)](const std::any&) {
            if (cb) cb();
        },
        delay);
}

void DelayCall::addCall(Callback cb, float d, std::any p) {
    callback = std::move(cb);
    delay = d;
    param = std::move(p);
    startTime = eng::Time::timeD();
}

void DelayCall::update() {
    // The 1e-7 absorbs rounding in the subtraction, so an update landing exactly on the delay
    // still fires.
    if (eng::Time::timeD() - startTime + 1e-7 < delay) return;
    // Running from a local keeps the function alive whatever the callback does to this component.
    Callback cb = std::move(callback);
    std::any p = std::move(param);
    callback = nullptr;
    param.reset();
    eng::Object::destroy(&object());
    if (cb) cb(p);
}
