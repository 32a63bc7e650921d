/*
 * Answers at once when the accounts permission is held; otherwise it makes an object whose start
 * asks for it. The answer passes through callBack once, then the object is destroyed.
 */
#include "services/GPlayPermission.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "services/PermissionAsker.h"

GPlayPermission* GPlayPermission::create(std::function<void(bool)> callBack) {
    if (PermissionAsker::hasPermission(PermissionAsker::GET_ACCOUNTS)) {
        if (callBack) callBack(true);
        return nullptr;
    }
    auto* p = eng::Object::create("GPlayPermission")->addComponent<GPlayPermission>();
    p->callBack = std::move(callBack);
    return p;
}

void GPlayPermission::start() {
    // The answer may come after the object is gone, so the handler holds a weak handle and then
    // reports nothing.
    eng::Weak<GPlayPermission> self(this);
    PermissionAsker::ask(PermissionAsker::GET_ACCOUNTS, [self](bool granted) {
        GPlayPermission* p = self.get();
        if (!p) return;
        if (granted) eng::Log::info(PermissionAsker::GET_ACCOUNTS + "  granted");
        // Taken out first, so the component no longer holds the callback while it runs.
        std::function<void(bool)> cb = std::move(p->callBack);
        p->callBack = nullptr;
        if (cb) cb(granted);
        eng::Object::destroy(&p->object());
    });
}
