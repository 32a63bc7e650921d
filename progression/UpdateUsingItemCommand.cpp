/*
 * Ages each worn item by its own kind of limit, gathers the ids of the spent ones, then takes
 * those off the career record.
 */
#include "progression/UpdateUsingItemCommand.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"

UpdateUsingItemCommand::Result UpdateUsingItemCommand::excute(const World& world, LeagueStatusVO& c, double now) {
    Result r;
    for (BoughtItemVO* item : c.usingItems()) {
        if (item->useRoundsExpire(world)) {
            ++item->usedRounds;
            ++item->totalUsedRounds;
            item->lastUseSeconds = now;
            if (item->leftRounds(world) <= 0) r.expired.push_back(item->itemID);
        } else if (item->useTimeExpire(world)) {
            if (item->leftTime(world, now) <= 0)
                r.expired.push_back(item->itemID);
            else
                item->lastUseSeconds = now;
        }
    }
    // Removal waits for the loop to end, so the items are not taken away while they are being
    // walked.
    for (int id : r.expired) c.removeItem(world, id, now);
    return r;
}
