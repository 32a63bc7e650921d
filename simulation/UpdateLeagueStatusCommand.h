#pragma once
// Writes one league result into the records of both teams.

#include "core/career/MatchResult.h"
#include "core/data/World.h"

class LeagueStatusVO;

/** One league result applied to both sides (a new command per result; no state). */
class UpdateLeagueStatusCommand {
public:
    /** Both sides are looked up in the league of result.team1 in vo: scorer and assister counts (indices
     *  outside a side's lists are ignored), win, draw or loss, goals, matches played and one round record
     *  each, stamped with vo's current round. A side that is not in that league is skipped with a warning. */
    void excute(const World& world, const MatchResult& result, LeagueStatusVO& vo);
};
