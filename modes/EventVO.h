#pragma once
// One published event match.

#include <string>

/** An event of the remote event list. */
struct EventVO {
    std::string id;
    std::string name;
    int team1 = 0;  ///< the home side
    int team2 = 0;
    std::string endDate;  ///< year, month and day separated by dots
    int awardCoins = 0;
    int costGems = 2;
    bool haveET = false;  ///< a level score after the second half goes to extra time
    int exp = 0;
    double endSeconds = 0;  ///< end of the event in network-clock seconds
};
