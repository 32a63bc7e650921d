/*
 * Books one cup result twice, once from either side's view, through addResult on the entrant's
 * record; a missing side does not stop the other.
 */
#include "simulation/UpdateCupStatusCommand.h"

#include "engine/core/Log.h"

#include "simulation/CupSimulator.h"

void UpdateCupStatusCommand::excute(const MatchResult& result, CupStatusVO& cup) {
    for (bool home : {true, false}) {
        const int team = home ? result.team1 : result.team2;
        if (TeamStatusVO* s = CupSimulator::entrantOf(team, cup))
            s->addResult(result, home, cup.round, true);
        else
            eng::Log::warn(eng::cat("cup ", cup.cupID, " result of team ", team, ", which is no entrant; skipped"));
    }
}
