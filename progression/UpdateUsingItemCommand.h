#pragma once
// Item ageing: every league or cup match counts against the equipped items,
// and the ones used up go.

/** Ages the equipped items after a career match (static). */
class UpdateUsingItemCommand {
public:
    /** A round-limited item counts the match (and goes when no rounds are left); a time-limited one
     *  goes once its time is over, else notes the match's time; others are untouched. onItemExpire is
     *  raised once when anything went. Saves when saveNow. */
    static void excute(bool saveNow);
};
