/*
 * Instantiates the loading overlay and keeps a weak reference to the one that woke last. create()
 * only stores the message; start() writes it to the label.
 */
#include "core/ui/StageLoading.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"

StageLoading* StageLoading::create(const std::string& message) {
    eng::Object* o = eng::Templates::instantiate("ui/StageLoading");
    StageLoading* s = o ? o->getComponent<StageLoading>() : nullptr;
    if (!s) {
        eng::Log::warn("ui/StageLoading has no StageLoading");
        return nullptr;
    }
    s->msg = message;
    return s;
}

void StageLoading::updateMsg(const std::string& message) {
    if (eng::ui::Text* t = txt.get()) t->setText(message);
}

void StageLoading::awake() {
    instance = this;
}

void StageLoading::start() {
    if (!msg.empty()) updateMsg(msg);
}

void StageLoading::onDestroy() {
    // When a newer overlay has already registered itself, the older one leaves that reference
    // alone as it goes.
    if (instance.get() == this || !instance) instance.reset();
}
