/*
 * Converts a league's length into a level through experience: 38 rounds would give 28 x 38 = 1064
 * experience.
 */
#include "core/career/WCNeedLevel.h"

#include "core/career/ExpUtil.h"
#include "core/data/LeagueConfProxy.h"

int WCNeedLevel::getLevel(const std::string& leagueIndex) {
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    return ExpUtil::getLevel(EXP_PER_ROUND * (league ? league->totalRounds : 0));
}
