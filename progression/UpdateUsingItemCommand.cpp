#include "progression/UpdateUsingItemCommand.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "services/GMTTimer.h"

#include <vector>

void UpdateUsingItemCommand::excute(LeagueStatusVO& c, bool saveNow) {
    const double now = GMTTimer::nowLocalSeconds();
    std::vector<int> gone;
    for (BoughtItemVO* item : c.usingItems()) {
        if (item->useRoundsExpire()) {
            ++item->usedRounds;
            ++item->totalUsedRounds;
            item->lastUseSeconds = now;
            if (item->leftRounds() <= 0) gone.push_back(item->itemID);
        } else if (item->useTimeExpire()) {
            if (item->leftTime(now) <= 0)
                gone.push_back(item->itemID);
            else
                item->lastUseSeconds = now;
        }
    }
    for (int id : gone) c.removeItem(id, now);
    if (!gone.empty() && LeagueSession::hasInstance()) LeagueSession::instance().onItemExpire();
    if (saveNow) CookieForLeague::saveCurrentLeague();
}
