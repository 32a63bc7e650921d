#pragma once
// Event matches: whether one is open to the player now, and how many. The
// list itself is EventConfProxy's, filled by the event loader.

#include "core/data/EventVO.h"

class LeagueStatusVO;

/** Event-match rules (static). */
class EventUtil {
public:
    /** Player level above which event matches open (GameConfig::PLAY_EVENT_MATCH_LEVEL - 1). */
    static constexpr int MIN_LEVEL_EXCLUSIVE = 9;

    /** True when the network clock is ready, a list has been read and holds an event, the player of
     *  career c is above level 9, and some event is playable: not out of date and not among c's
     *  finished events. */
    static bool haveEvent(const LeagueStatusVO& c);
    /** The number of playable events under the same conditions (0 when any fails). */
    static int eventNum(const LeagueStatusVO& c);
    /** False while no list has been read; else the event's end is not after the network clock. */
    static bool isOutDate(const EventVO& e);

private:
    /** The events counted, stopping at the first when firstOnly. */
    static int countPlayable(const LeagueStatusVO& c, bool firstOnly);
};
