#pragma once
// Event matches: whether one is open to the player now. The published list
// is kept here; the event loader fills it from the remote list (or its
// fallback resource).

#include "modes/EventVO.h"

#include <vector>

/** Event-match rules (static). */
class EventUtil {
public:
    /** Player level above which event matches open (GameConfig::PLAY_EVENT_MATCH_LEVEL - 1). */
    static constexpr int MIN_LEVEL_EXCLUSIVE = 9;
    /** The published events, in list order. */
    static inline std::vector<EventVO> eventList;
    /** The list has been loaded (it may still be empty). */
    static inline bool eventListLoaded = false;

    /** True when the network clock is ready, the list has loaded and is not empty, a career is in
     *  memory, the player's level is above 9, and at least one listed event has not ended and is not
     *  among the career's finished events. */
    static bool haveEvent();
};
