/*
 * Ages the equipped items by one match and removes those that ran out, leaving the save and the
 * notice to the caller.
 */
#include "progression/UpdateUsingItemCommand.h"

#include "core/career/LeagueStatusVO.h"

UpdateUsingItemCommand::Result UpdateUsingItemCommand::excute(LeagueStatusVO& c, double now) {
    Result r;
    for (BoughtItemVO* item : c.usingItems()) {
        if (item->useRoundsExpire()) {
            ++item->usedRounds;
            ++item->totalUsedRounds;
            item->lastUseSeconds = now;
            if (item->leftRounds() <= 0) r.expired.push_back(item->itemID);
        } else if (item->useTimeExpire()) {
            if (item->leftTime(now) <= 0)
                r.expired.push_back(item->itemID);
            else
                item->lastUseSeconds = now;
        }
    }
    // Removal waits until the walk is over, so the items being visited stay in place.
    for (int id : r.expired) c.removeItem(id, now);
    return r;
}
