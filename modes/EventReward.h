#pragma once
// Paying a won event match: its coins and experience, and the win kept in
// the career's finished events (results of events no longer in the list
// are dropped then). A rule: it works on the career record it is given and
// says what it paid; the result screen raises the notices and saves once.

class LeagueStatusVO;
struct EventMatchResultVO;
struct EventVO;

/** The event prize's rule (static). */
struct EventReward {
    struct Result {
        int coins = 0;  ///< coins paid in
        int exp = 0;    ///< experience offered (none is added at the top level)
    };
    /** Pays a won event and records the win (its id, the score and the player's side). */
    static Result payWin(LeagueStatusVO& career, const EventVO& event, const EventMatchResultVO& win);
};
