/*
 * Decides which events of the loaded list a player can still play. haveEvent and eventNum share
 * countPlayable, which checks the clock, the list and the level first and then skips events that
 * are over or already finished.
 */
#include "modes/EventUtil.h"

#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "modes/EventConfProxy.h"
#include "services/GMTTimer.h"

#include <algorithm>

bool EventUtil::isOutDate(const EventVO& e) {
    if (!EventConfProxy::instance().inited()) return false;
    // The end second itself counts as over: an end of 1000 at server time 1000 gives 0.
    return e.endSeconds - GMTTimer::nowServerSeconds() <= 0;
}

int EventUtil::countPlayable(const LeagueStatusVO& c, bool firstOnly) {
    const EventConfProxy& proxy = EventConfProxy::instance();
    if (!GMTTimer::isReady() || !proxy.inited() || proxy.eventList().empty()) return 0;
    // Level 9 still gives 0; level 10 is the first that counts events.
    if (ExpUtil::getLevel(c.exp) <= MIN_LEVEL_EXCLUSIVE) return 0;
    int n = 0;
    for (const EventVOPtr& e : proxy.eventList()) {
        if (isOutDate(*e)) continue;
        const bool finished = std::any_of(c.finishedEvents.begin(), c.finishedEvents.end(),
                                          [&](const EventMatchResultVO& r) { return r.id == e->id; });
        if (finished) continue;
        ++n;
        if (firstOnly) break;
    }
    return n;
}

bool EventUtil::haveEvent(const LeagueStatusVO& c) {
    return countPlayable(c, true) > 0;
}

int EventUtil::eventNum(const LeagueStatusVO& c) {
    return countPlayable(c, false);
}
