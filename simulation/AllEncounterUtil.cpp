#include "simulation/AllEncounterUtil.h"

#include "core/career/CookieForLeague.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"

namespace {

std::shared_ptr<EncounterVO> cupFixture(const LeagueStatusVO& vo, int team, int leagueRound) {
    for (const CupStatusVO& cup : vo.cupStatus) {
        if (!CupSimulator::isRoundDue(cup, leagueRound)) continue;
        if (auto e = CupEncounterUtil::getEncounterVO(team, cup.round, cup)) return e;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<EncounterVO> AllEncounterUtil::getEncounterVO(int team, int leagueRound, const std::string& leagueIndex,
                                                              bool checkMyNationalTeam) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return nullptr;
    if (auto e = cupFixture(*vo, team, leagueRound)) return e;
    if (team == vo->myTeam && vo->myNationalTeam != 0 && checkMyNationalTeam)
        if (auto e = cupFixture(*vo, vo->myNationalTeam, leagueRound)) return e;
    if (auto e = LeagueEncounterUtil::getEncounterVO(team, leagueRound, leagueIndex, *vo))
        return std::make_shared<EncounterVO>(std::move(*e));
    return nullptr;
}
