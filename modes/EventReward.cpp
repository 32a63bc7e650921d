/*
 * Pays the coins and experience of a won event into the given career and records the win there,
 * leaving the save to the caller.
 */
#include "modes/EventReward.h"

#include "core/career/EventMatchResultVO.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/EventVO.h"
#include "modes/EventConfProxy.h"
#include "services/CoinUtil.h"

#include <algorithm>

EventReward::Result EventReward::payWin(LeagueStatusVO& career, const EventVO& event, const EventMatchResultVO& win) {
    CoinUtil::changeCoin(career, event.awardCoins);
    auto& done = career.finishedEvents;
    const EventConfProxy& proxy = EventConfProxy::instance();
    // The clean-up runs before push_back, so the new win is kept even if its own event has left
    // the list.
    done.erase(std::remove_if(done.begin(), done.end(),
                              [&](const EventMatchResultVO& r) { return proxy.getEventVO(r.id) == nullptr; }),
               done.end());
    done.push_back(win);
    ExpUtil::addExp(career, event.exp);
    return {event.awardCoins, event.exp};
}
