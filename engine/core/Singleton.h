#pragma once
// The persistent-singleton rule: the first copy of a long-lived service
// claims the class's instance and survives scene loads; a later copy destroys
// its own object and does nothing more.

#include "engine/core/Component.h"

namespace eng {

/** Claims slot for self. Returns false (and destroys self's object) when another live copy holds it. */
template <class T>
bool claimPersistentInstance(T* self, Weak<T>& slot) {
    if (T* cur = slot.get(); cur && cur != self) {
        Object::destroy(&self->object());
        return false;
    }
    slot = Weak<T>(self);
    self->object().dontDestroyOnLoad();
    return true;
}

}  // namespace eng
