#pragma once
// What a season rule did to the career, handed back to its caller. The rules
// change the career only; the caller runs what follows each occasion (mail
// rules, the kit reset, the save, the overlay) from one ordered list
// (runRoundFollowUps, matchday/ui/RoundFollowUps.h).

#include <functional>

/** One occasion of the season: a round played, a cup round closed, the season turned over. */
struct RoundOutcome {
    enum class Occasion {
        LEAGUE_ROUND,   ///< a league round was played and the career's round moved on
        CUP_ROUND,      ///< a cup round was closed (its bracket filled, the cup's round moved on)
        SEASON_START,   ///< the season turned over
        ROUNDS_SKIPPED  ///< the round skipper finished (played says whether it played any round)
    };
    Occasion occasion = Occasion::LEAGUE_ROUND;
    /** The rule changed the career (a cup that was already over, a refused season change: false). */
    bool played = false;
    int round = 0;  ///< the round played: the league round, or the cup's round
    int cupID = 0;  ///< a cup round's cup
    /** The user's own result was in it: the kits chosen for his match are done with. */
    bool userMatch = false;
    /** The caller asked for a save once the occasion is in. */
    bool saveNow = false;
    /** An end-of-round runner handed the round back: the busy overlay it ran under closes. */
    bool handBack = false;
};

/** The caller's follow-ups, which a rule that plays several occasions in a row (a due cup round after
 *  another, the skipper's rounds) runs at the moment each one happens. Main thread. */
using RoundFollowUps = std::function<void(const RoundOutcome&)>;
