#include "core/career/BoughtItemVO.h"

#include "core/TimeGate.h"
#include "core/data/ItemConfProxy.h"
#include "services/GMTTimer.h"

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

double BoughtItemVO::leftTime() const {
    ItemVOPtr i = item();
    return (i ? i->totalSeconds : 0.0) - TimeGate::elapsed(startTime, GMTTimer::nowLocalSeconds());
}

bool BoughtItemVO::expired() const {
    if (useRoundsExpire()) return leftRounds() <= 0;
    if (useTimeExpire()) return leftTime() <= 0;
    return false;
}
