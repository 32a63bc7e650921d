#pragma once
// Item ageing: every league or cup match counts against the equipped items,
// and the ones used up go. A rule: it works on the career record it is given
// and says which items went; the result screen raises the notice and saves.

#include <vector>

class LeagueStatusVO;
struct World;

/** Ages the equipped items after a career match (static). */
class UpdateUsingItemCommand {
public:
    struct Result {
        /** The items that went (used up or out of time), in the order they were worn. */
        std::vector<int> expired;
    };
    /** A round-limited item of c counts the match (and goes when no rounds are left); a time-limited
     *  one goes once its time is over at now (local seconds), else notes the match's time; others are
     *  untouched (each item's limits as world's catalogues give them). The caller raises
     *  LeagueSession::onItemExpire once when anything went. */
    static Result excute(const World& world, LeagueStatusVO& c, double now);
};
