#pragma once
// One owned shoe or boost.

#include "core/data/ItemVO.h"

class ItemConfProxy;
struct World;

/** An owned item: its id, when it was last used and bought, and the rounds counted against it. What
 *  the item is (its limits, its kind) comes from the catalogues of the world handed in. */
struct BoughtItemVO {
    int itemID = 0;             ///< shoes below 100, boosts from 100
    double lastUseSeconds = 0;  ///< local seconds of the last career match played with it
    int usedRounds = 0;         ///< matches counted against its round limit
    int totalUsedRounds = 0;    ///< matches played with it since it was last bought
    double startTime = 0;       ///< local seconds of purchase, 0 for a free grant

    /** The catalogue item (shoes or boost) in world, none when the id is in no catalogue. */
    ItemVOPtr item(const ItemConfProxy& items) const;
    /** The item's totalRounds minus usedRounds. */
    int leftRounds(const World& world) const;
    /** The item expires by rounds (its totalRounds is above 0). */
    bool useRoundsExpire(const World& world) const;
    /** The item expires by time (its totalSeconds is above 0). */
    bool useTimeExpire(const World& world) const;
    /** Seconds left at now (the device clock's local seconds): the item's totalSeconds minus the
     *  seconds since startTime. */
    double leftTime(const World& world, double now) const;
    /** A round limit decides alone when the item has one; else a time limit (at now, the device
     *  clock's local seconds); else never. */
    bool expired(const World& world, double now) const;

    bool operator==(const BoughtItemVO&) const = default;
};
