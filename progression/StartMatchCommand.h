#pragma once
// What starting a career match costs and arms: one energy (unless the
// unlimited-energy item runs) and the experience and coin boosts in use.

#include "core/data/BoostVO.h"
#include "core/data/World.h"

class LeagueStatusVO;

/** The match start (static). */
class StartMatchCommand {
public:
    /** Spends one of c's energy unless the unlimited-energy item is active (nothing is spent at 0),
     *  and arms c's boosts in use for the match on the career session. True when a point was spent:
     *  the career changed and the caller saves it. */
    static bool excute(const World& world, LeagueStatusVO& c);
    /** The experience boost to arm: the first equipped boost that is not a coin boost; an empty boost
     *  when there is none or that one has expired (a later one is not taken instead). */
    static BoostVOPtr getExpBoost(const World& world, LeagueStatusVO& c);
    /** The same for the coin boost. */
    static BoostVOPtr getCoinBoost(const World& world, LeagueStatusVO& c);
};
