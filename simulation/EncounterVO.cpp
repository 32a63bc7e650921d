/*
 * Works out which team the user plays in a fixture and what title the fixture gets. Both methods
 * test for an event first, then for a league, and treat the rest as a cup match. The career is
 * only read and may be null; a cup title then lacks its round name.
 */
#include "simulation/EncounterVO.h"

#include "core/LM.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "simulation/CupSimulator.h"

int EncounterVO::myTeam(const LeagueStatusVO* career) const {
    if (isEvent()) return myEventTeam;
    if (!career) return 0;
    if (isLeague()) return career->myTeam;
    const CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, *career);
    return cup ? CupSimulator::getMyTeamByCup(*cup, *career) : 0;
}

std::string EncounterVO::getName(int round, const LeagueStatusVO* career) const {
    if (isEvent()) return eventVO->name;
    if (isLeague()) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
        // An unknown league shows its index instead of a name.
        return LM::getText("roundInfo_", {std::to_string(round), league ? league->name : leagueIndex});
    }
    CupVOPtr cup = CupConfProxy::instance().getCupVO(cupID);
    return (cup ? cup->name : std::string()) + " " +
           CupSimulator::getRoundName(career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr, round, false);
}
