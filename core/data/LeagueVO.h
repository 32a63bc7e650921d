#pragma once
// One league of the world: its size, promotion and relegation places and
// its links to the leagues above and below.

#include <memory>
#include <string>

/** A league, read from "conf/league/leagues". */
struct LeagueVO {
    int nationID = 0;     ///< the integer before the first "_" of the index
    std::string index;    ///< league index: nation id, "_", the division (1 = top)
    int upTeamNum = 3;    ///< teams promoted each season
    int downTeamNum = 3;  ///< teams relegated each season
    int teamNum = 0;
    std::string downLeagueIndex;  ///< the league below; its own index for a bottom league
    std::string upLeagueIndex;    ///< the league above; its own index for a top league
    int totalRounds = 0;          ///< league rounds in a season
    int difficulty = 0;           ///< 1 (bottom tier) to 3 (top tier)
    std::string name;
    int counterNum = 2;  ///< how often each pair of teams meets in a season
};

using LeagueVOPtr = std::shared_ptr<const LeagueVO>;
