/*
 * Keeps at most one status bar reachable through the shared instance: create returns the live one
 * or builds it, and awake claims it.
 */
#include "progression/TopMainView.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

TopMainView* TopMainView::create() {
    if (TopMainView* bar = instance.get()) return bar;
    return eng::Object::create("TopMainView")->addComponent<TopMainView>();
}

void TopMainView::awake() { eng::claimPersistentInstance(this, instance); }

void TopMainView::hide() {
    hidden = true;
    eng::Object::destroy(&object());
}
