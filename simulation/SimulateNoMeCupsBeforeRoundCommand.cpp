#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"

#include "core/career/CookieForLeague.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"

bool SimulateNoMeCupsBeforeRoundCommand::excute(bool saveNow) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return false;
    bool changed = false;
    for (CupStatusVO& cup : vo->cupStatus) {
        if (!CupSimulator::isRoundDue(cup, vo->round)) continue;
        if (CupEncounterUtil::getEncounterVO(CupSimulator::getMyTeamByCup(cup, *vo), cup.round, cup)) continue;
        CupSimulator::handleRestTeamsResults(cup.round, cup.cupID, *vo);
        CupSimulator::handleEndOfRound(cup, false);
        changed = true;
    }
    if (saveNow && changed) CookieForLeague::saveCurrentLeague(true);
    return changed;
}
