#pragma once
// The new-career wizard's choices on their way from screen to screen, until
// the slot picker makes the career from them.

#include "core/data/TeamVO.h"

#include <string>
#include <vector>

/** The wizard's choices (static; they keep their values for the rest of the run). */
struct InitLeagueSession {
    static inline int teamID = 0;          ///< the first club, from the first-contract list
    static inline int myNation = 0;        ///< the nation's id, from the nation list
    static inline std::string playerName;  ///< the signed name, from the contract detail
    /** The clubs drawn for the first-contract offers: drawn once per wizard, so going back and forth
     *  between its screens shows the same offers. */
    static inline std::vector<TeamVOPtr> firstContractClubs;

    /** A new wizard begins: nothing of an earlier one is kept. */
    static void reset() {
        teamID = 0;
        myNation = 0;
        playerName.clear();
        firstContractClubs.clear();
    }
};
