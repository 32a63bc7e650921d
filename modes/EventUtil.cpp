#include "modes/EventUtil.h"

#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "modes/EventConfProxy.h"
#include "services/GMTTimer.h"

#include <algorithm>

bool EventUtil::isOutDate(const EventVO& e) {
    if (!EventConfProxy::instance().inited()) return false;
    return e.endSeconds - GMTTimer::nowServerSeconds() <= 0;
}

int EventUtil::countPlayable(bool firstOnly) {
    const EventConfProxy& proxy = EventConfProxy::instance();
    if (!GMTTimer::isReady() || !proxy.inited() || proxy.eventList().empty()) return 0;
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data || ExpUtil::getLevel(data->exp) <= MIN_LEVEL_EXCLUSIVE) return 0;
    int n = 0;
    for (const EventVOPtr& e : proxy.eventList()) {
        if (isOutDate(*e)) continue;
        const bool finished = std::any_of(data->finishedEvents.begin(), data->finishedEvents.end(),
                                          [&](const EventMatchResultVO& r) { return r.id == e->id; });
        if (finished) continue;
        ++n;
        if (firstOnly) break;
    }
    return n;
}

bool EventUtil::haveEvent() {
    return countPlayable(true) > 0;
}

int EventUtil::eventNum() {
    return countPlayable(false);
}
