#include "progression/EnergyControler.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

void EnergyControler::awake() { eng::claimPersistentInstance(this, instance); }

void EnergyControler::destroy() {
    if (EnergyControler* e = instance.get()) eng::Object::destroy(&e->object());
}

void EnergyControler::init() {
    if (!instance) eng::Object::create("EnergyControler")->addComponent<EnergyControler>();
}

int EnergyControler::currentEnergy() const {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? c->energy : 0;
}
