/*
 * Turns a league's length into a level: 38 rounds count as 28 x 38 = 1064 experience for ExpUtil.
 */
#include "core/career/WCNeedLevel.h"

#include "core/career/ExpUtil.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/World.h"

int WCNeedLevel::getLevel(const World& world, const std::string& leagueIndex) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(leagueIndex);
    return ExpUtil::getLevel(EXP_PER_ROUND * (league ? league->totalRounds : 0));
}
