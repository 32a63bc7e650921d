/*
 * Works out the man-of-the-match experience from a base amount, the league's difficulty and the
 * session's boost.
 */
#include "career/MatchStarAward.h"

#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"

#include <cmath>

float MatchStarAward::getExpRatio(const World& world, const LeagueStatusVO& vo) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(vo.myLeagueIndex);
    // An unknown league counts as difficulty 0 and so weighs 1.
    const int d = league ? league->difficulty : 0;
    return d < 2 ? 1.0f : d == 2 ? 2.0f : 3.0f;
}

int MatchStarAward::getExpByMan(const World& world, const LeagueStatusVO& vo) {
    const int a = static_cast<int>(std::ceil(static_cast<float>(BASE_EXP) * getExpRatio(world, vo)));
    const float boost = LeagueSession::hasInstance() ? LeagueSession::instance().expBoost->expBoost : 0.0f;
    // At difficulty 2, a is 10; a boost of 0.25 adds 2.5, rounded to 2, which makes 12.
    return a + static_cast<int>(std::nearbyint(static_cast<float>(a) * boost));
}
