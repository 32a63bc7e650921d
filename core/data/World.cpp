/*
 * Gathers the process-wide readers into the bundles that rules and screens take.
 */
#include "core/data/World.h"

#include "core/data/BoostConfProxy.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"

World World::loaded() {
    // Members are filled by position, so this order must follow their declaration in World.
    return World{TeamsConfigProxy::instance(), NationConfProxy::instance(), LeagueConfProxy::instance(),
                 CupConfProxy::instance(),     ShoesConfProxy::instance(),  BoostConfProxy::instance()};
}

ItemConfProxy World::loadedItems() {
    // Going through loaded().items() instead would call instance() on all six readers.
    return ItemConfProxy(ShoesConfProxy::instance(), BoostConfProxy::instance());
}
