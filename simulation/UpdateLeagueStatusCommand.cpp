/*
 * Looks up the two sides of a league result in one league's list and lets each record add the
 * result from its own side, home or away.
 */
#include "simulation/UpdateLeagueStatusCommand.h"

#include "engine/core/Log.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/WorldSimulator.h"

void UpdateLeagueStatusCommand::excute(const World& world, const MatchResult& result, LeagueStatusVO& vo) {
    // The league comes from team1 alone. If no list is found, both pointers stay null and both
    // sides are warned about.
    std::vector<TeamStatusVO>* teams = vo.teamsStatus.find(WorldSimulator::getTeamLeagueIndex(world, result.team1, vo));
    TeamStatusVO *home = nullptr, *away = nullptr;
    if (teams)
        for (TeamStatusVO& s : *teams) {
            if (s.id == result.team1)
                home = &s;
            else if (s.id == result.team2)
                away = &s;
        }
    // The sides are independent: one missing record does not stop the other from being updated.
    if (home)
        home->addResult(result, true, vo.round, false);
    else
        eng::Log::warn(eng::cat("league result of team ", result.team1, " that plays in no league; skipped"));
    if (away)
        away->addResult(result, false, vo.round, false);
    else
        eng::Log::warn(eng::cat("league result of team ", result.team2, " that is not in the league of ", result.team1,
                                "; skipped"));
}
