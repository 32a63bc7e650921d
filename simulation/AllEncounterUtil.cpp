/*
 * Finds a team's match on a league round by asking three sources in turn and returning at the
 * first hit. Cup fixtures come from the cups' current rounds, league fixtures from the league's
 * own lookup, and nothing is stored between calls.
 */
#include "simulation/AllEncounterUtil.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"

namespace {

// A due cup in which the team has no match is passed over, so a later cup can still answer.
std::shared_ptr<EncounterVO> cupFixture(const World& world, const LeagueStatusVO& vo, int team, int leagueRound) {
    for (const CupStatusVO& cup : vo.cupStatus) {
        if (!CupSimulator::isRoundDue(world, cup, leagueRound)) continue;
        if (auto e = CupEncounterUtil::getEncounterVO(world, team, cup.round, cup)) return e;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<EncounterVO> AllEncounterUtil::getEncounterVO(const World& world, const LeagueStatusVO& career,
                                                              int team, int leagueRound, const std::string& leagueIndex,
                                                              bool checkMyNationalTeam) {
    if (auto e = cupFixture(world, career, team, leagueRound)) return e;
    // A national team id of 0 means none. A hit here hides the club's league match of that round.
    if (team == career.myTeam && career.myNationalTeam != 0 && checkMyNationalTeam)
        if (auto e = cupFixture(world, career, career.myNationalTeam, leagueRound)) return e;
    if (auto e = LeagueEncounterUtil::getEncounterVO(world, team, leagueRound, leagueIndex, career))
        return std::make_shared<EncounterVO>(std::move(*e));
    return nullptr;
}
