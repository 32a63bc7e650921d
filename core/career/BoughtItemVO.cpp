/*
 * Works out whether an owned item has run out, fetching its catalogue entry anew on each query. An
 * id without an entry has no limits and so never expires.
 */
#include "core/career/BoughtItemVO.h"

#include "core/TimeGate.h"
#include "core/data/ItemConfProxy.h"

ItemVOPtr BoughtItemVO::item() const {
    return ItemConfProxy::instance().getItemVOByID(itemID);
}

int BoughtItemVO::leftRounds() const {
    ItemVOPtr i = item();
    return (i ? i->totalRounds : 0) - usedRounds;
}

bool BoughtItemVO::useRoundsExpire() const {
    ItemVOPtr i = item();
    return i && i->totalRounds > 0;
}

bool BoughtItemVO::useTimeExpire() const {
    ItemVOPtr i = item();
    return i && i->totalSeconds > 0;
}

double BoughtItemVO::leftTime(double now) const {
    ItemVOPtr i = item();
    return (i ? i->totalSeconds : 0.0) - TimeGate::elapsed(startTime, now);
}

bool BoughtItemVO::expired(double now) const {
    // With both limits set, time is ignored: 5 rounds with 3 used leaves 2, whatever the item's
    // age.
    if (useRoundsExpire()) return leftRounds() <= 0;
    if (useTimeExpire()) return leftTime(now) <= 0;
    return false;
}
