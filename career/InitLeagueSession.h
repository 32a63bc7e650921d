#pragma once
// The new-career wizard's choices on their way from screen to screen, until
// the slot picker makes the career from them. The hub's router starts a
// wizard with a fresh record; each of the wizard's screens holds it and hands
// it to the screen it opens next (or goes back to).

#include "core/data/TeamVO.h"

#include <memory>
#include <string>
#include <vector>

/** One wizard's choices (a plain record, shared by the wizard's screens). */
struct InitLeagueSession {
    int teamID = 0;          ///< the first club, from the first-contract list
    int myNation = 0;        ///< the nation's id, from the nation list
    std::string playerName;  ///< the signed name, from the contract detail
    /** The clubs drawn for the first-contract offers: drawn once per wizard, so going back and forth
     *  between its screens shows the same offers. */
    std::vector<TeamVOPtr> firstContractClubs;
};

/** The choices a wizard's screens share. */
using InitLeagueSessionPtr = std::shared_ptr<InitLeagueSession>;
