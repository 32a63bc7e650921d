#include "core/career/EncounterVO.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "simulation/CupSimulator.h"

int EncounterVO::myTeam() const {
    if (isEvent()) return myEventTeam;
    if (isLeague()) {
        const auto& vo = CookieForLeague::currentLeagueData();
        return vo ? vo->myTeam : 0;
    }
    return CupSimulator::getMyTeamByCup(CupSimulator::getCupStatusVO(cupID));
}

std::string EncounterVO::getName(int round) const {
    if (isEvent()) return eventVO->name;
    if (isLeague()) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
        return LM::getText("roundInfo_", {std::to_string(round), league ? league->name : leagueIndex});
    }
    CupVOPtr cup = CupConfProxy::instance().getCupVO(cupID);
    return (cup ? cup->name : std::string()) + " " +
           CupSimulator::getRoundName(CupSimulator::getCupStatusVO(cupID), round, false);
}
