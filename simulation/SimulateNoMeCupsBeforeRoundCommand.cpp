#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"

bool SimulateNoMeCupsBeforeRoundCommand::excute(const World& world, LeagueStatusVO& career, bool saveNow,
                                                const RoundFollowUps& followUps) {
    bool changed = false;
    for (CupStatusVO& cup : career.cupStatus) {
        if (!CupSimulator::isRoundDue(world, cup, career.round)) continue;
        if (CupEncounterUtil::getEncounterVO(world, CupSimulator::getMyTeamByCup(world, cup, career), cup.round, cup))
            continue;
        CupSimulator::handleRestTeamsResults(world, cup.round, cup.cupID, career);
        const RoundOutcome closed = CupSimulator::handleEndOfRound(world, cup, career);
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
