#include "progression/EnergyControler.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

void EnergyControler::awake() { eng::claimPersistentInstance(this, instance); }

void EnergyControler::destroy() {
    if (EnergyControler* e = instance.get()) eng::Object::destroy(&e->object());
}
