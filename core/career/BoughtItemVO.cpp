/*
 * Judges an owned item's remaining use by looking up its limits in the world's catalogues on each
 * call.
 */
#include "core/career/BoughtItemVO.h"

#include "core/TimeGate.h"
#include "core/data/World.h"

ItemVOPtr BoughtItemVO::item(const ItemConfProxy& items) const {
    return items.getItemVOByID(itemID);
}

int BoughtItemVO::leftRounds(const World& world) const {
    ItemVOPtr i = item(world.items());
    return (i ? i->totalRounds : 0) - usedRounds;
}

bool BoughtItemVO::useRoundsExpire(const World& world) const {
    ItemVOPtr i = item(world.items());
    return i && i->totalRounds > 0;
}

bool BoughtItemVO::useTimeExpire(const World& world) const {
    ItemVOPtr i = item(world.items());
    return i && i->totalSeconds > 0;
}

double BoughtItemVO::leftTime(const World& world, double now) const {
    ItemVOPtr i = item(world.items());
    // A startTime 100 seconds ahead of now leaves totalSeconds plus 100; one over a day ahead
    // leaves exactly totalSeconds.
    return (i ? i->totalSeconds : 0.0) - TimeGate::elapsed(startTime, now);
}

bool BoughtItemVO::expired(const World& world, double now) const {
    if (useRoundsExpire(world)) return leftRounds(world) <= 0;
    if (useTimeExpire(world)) return leftTime(world, now) <= 0;
    // An id in no catalogue also ends here, so it never expires although leftRounds gives 0 or
    // less.
    return false;
}
