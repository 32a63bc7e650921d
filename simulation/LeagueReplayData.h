#pragma once
// One recorded user chance of a live match.

#include "replay/ReplayData.h"

#include <memory>
#include <string>

/** A recording kept with the match for its highlights. */
struct LeagueReplayData {
    std::shared_ptr<ReplayData> replay;  ///< the recording; its time is the match minute
    std::string playerName;              ///< kept with the record; nothing sets it
    /** 0 when the attempt missed, 1 otherwise (the highlights show 0 a miss, 1 a goal, other values an
     *  assist). */
    int status = 0;
};
