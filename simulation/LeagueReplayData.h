#pragma once
// One recorded user chance of a simulated match.

#include "replay/ReplayData.h"

#include <memory>

/** A recording kept with the match (for the highlights). */
struct LeagueReplayData {
    std::shared_ptr<ReplayData> data;
    bool status = false;  ///< the chance was not a miss
    bool isGoal = false;
    bool isAssist = false;
};
