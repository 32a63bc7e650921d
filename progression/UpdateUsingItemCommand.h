#pragma once
// Item ageing: every league or cup match counts against the equipped items,
// and the ones used up go.

class LeagueStatusVO;

/** Ages the equipped items after a career match (static). */
class UpdateUsingItemCommand {
public:
    /** A round-limited item of c counts the match (and goes when no rounds are left); a time-limited
     *  one goes once its time is over, else notes the match's time; others are untouched. onItemExpire
     *  is raised once when anything went. Saves the career in memory when saveNow. */
    static void excute(LeagueStatusVO& c, bool saveNow);
};
