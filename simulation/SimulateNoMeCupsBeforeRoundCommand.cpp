#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"

#include "core/career/CookieForLeague.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"

bool SimulateNoMeCupsBeforeRoundCommand::excute(bool saveNow, const RoundFollowUps& followUps) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return false;
    bool changed = false;
    for (CupStatusVO& cup : vo->cupStatus) {
        if (!CupSimulator::isRoundDue(cup, vo->round)) continue;
        if (CupEncounterUtil::getEncounterVO(CupSimulator::getMyTeamByCup(cup, *vo), cup.round, cup)) continue;
        CupSimulator::handleRestTeamsResults(cup.round, cup.cupID, *vo);
        const RoundOutcome closed = CupSimulator::handleEndOfRound(cup);
        if (followUps) followUps(closed);
        changed = true;
    }
    RoundOutcome skipped;
    skipped.occasion = RoundOutcome::Occasion::ROUNDS_SKIPPED;
    skipped.played = changed;
    skipped.saveNow = saveNow;
    if (followUps) followUps(skipped);
    return changed;
}
