#pragma once
// The two kits the kick scene dresses the teams in for the current match.

/** Kit ids of the two sides (0 or below: not chosen yet). */
struct LeagueClothesSession {
    static inline int myKit = 1;      ///< the user's side
    static inline int enemeyKit = 2;  ///< the opponents
};
