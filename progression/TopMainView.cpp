#include "progression/TopMainView.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

void TopMainView::awake() { eng::claimPersistentInstance(this, instance); }

void TopMainView::hide() {
    hidden = true;
    eng::Object::destroy(&object());
}
