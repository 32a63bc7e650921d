#pragma once
// One published event match.

#include <memory>
#include <string>

/** An event of the remote event list: two configured teams, a reward for a win, a gem cost and
 *  the last day it can be played. */
struct World;

struct EventVO {
    std::string id;         ///< key of the event; links a won event in the career record to the list
    std::string name;       ///< title shown in the list and on the match screens
    int team1 = 0;          ///< the home side
    int team2 = 0;          ///< the away side
    std::string endDate;    ///< last day: year, month and day separated by dots
    int awardCoins = 0;     ///< coins for a win, 0..3000
    int costGems = 2;       ///< gems to play (2 when the list gives none)
    bool haveET = false;    ///< a level score after the second half goes to extra time
    int exp = 0;            ///< experience for a win, 0..500
    double endSeconds = 0;  ///< end of the event in network-clock seconds (midnight after endDate, UTC)

    /** The player level the event suits, from the weaker side's ability (clamped 20..99): 80 and up
     *  35, 70 30, 60 25, 50 20, 40 15, else 10. Unknown teams (to the world) count as the weakest. */
    int suggestLv(const World& world) const;
};

using EventVOPtr = std::shared_ptr<const EventVO>;
