#include "core/career/EncounterVO.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/World.h"

int EncounterVO::myTeam(const World& world, const LeagueStatusVO& career) const {
    if (isEvent()) return myEventTeam;
    if (isLeague()) return career.myTeam;
    // In a cup: his national team in a national cup, else his club (the side CupSimulator::getMyTeamByCup
    // names), while the career holds this season's edition of the cup.
    for (const CupStatusVO& cup : career.cupStatus)
        if (cup.cupID == cupID) {
            CupVOPtr conf = world.cups.getCupVO(cupID);
            return conf && conf->isNationalMatch ? career.myNationalTeam : career.myTeam;
        }
    return 0;
}
