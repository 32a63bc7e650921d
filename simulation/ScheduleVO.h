#pragma once
// One row of a team's schedule.

#include <string>

/** A fixture of a team's league or cup schedule, played (with its score) or coming. */
struct ScheduleVO {
    int round = 0;  ///< the league round it is played on
    int team1 = 0;  ///< home
    int team2 = 0;  ///< away
    int team1Goals = 0;
    int team2Goals = 0;
    bool isDone = false;  ///< played
    int cupRound = 0;
    std::string leagueIndex;  ///< league rows only
    int cupID = 0;

    bool isLeague() const { return !leagueIndex.empty(); }
};
