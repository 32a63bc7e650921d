#pragma once
// Writes one cup result into the records of both teams.

#include "core/career/CupStatusVO.h"
#include "core/career/MatchResult.h"

/** One cup result applied to both sides (a new command per result; no state). Any thread. */
class UpdateCupStatusCommand {
public:
    /** Each side's entrant record in the cup gets its scorer and assister counts (indices outside its
     *  lists are ignored), win, draw or loss, goals, a match played and one round record with the
     *  shoot-out goals, stamped with the cup's current round. A side that is not an entrant is skipped
     *  with a warning. */
    void excute(const MatchResult& result, CupStatusVO& cup);
};
