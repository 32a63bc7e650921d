#include "modes/EventUtil.h"

#include "core/career/CookieForLeague.h"
#include "progression/ExpUtil.h"
#include "services/GMTTimer.h"

#include <algorithm>

bool EventUtil::haveEvent() {
    if (!GMTTimer::isReady() || !eventListLoaded || eventList.empty()) return false;
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data || ExpUtil::getLevel(data->exp) <= MIN_LEVEL_EXCLUSIVE) return false;
    const double now = GMTTimer::nowServerSeconds();
    for (const EventVO& e : eventList) {
        if (e.endSeconds <= now) continue;
        bool finished = std::any_of(data->finishedEvents.begin(), data->finishedEvents.end(),
                                    [&](const EventMatchResultVO& r) { return r.id == e.id; });
        if (!finished) return true;
    }
    return false;
}
