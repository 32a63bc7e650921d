#include "simulation/UpdateLeagueStatusCommand.h"

#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"
#include "simulation/WorldSimulator.h"

namespace {

void count(std::vector<int>& counts, const std::vector<int>& players) {
    for (int p : players)
        if (p >= 0 && p < static_cast<int>(counts.size())) ++counts[static_cast<size_t>(p)];
}

void applySide(TeamStatusVO& s, const MatchResult& r, bool home, int round) {
    count(s.aiPlayerGoals, home ? r.team1GoalPlayers : r.team2GoalPlayers);
    count(s.aiPlayerAssits, home ? r.team1AssitsPlayers : r.team2AssitsPlayers);
    if (r.isWin(s.id)) ++s.win;
    if (r.isLose(s.id)) ++s.lose;
    if (r.isDraw(s.id)) ++s.draw;
    const int mine = home ? r.team1Goals : r.team2Goals, theirs = home ? r.team2Goals : r.team1Goals;
    s.goals += mine;
    s.beGoals += theirs;
    ++s.playedRound;
    SimpleRoundRecords rec;
    rec.myTeam = s.id;
    rec.isHome = home;
    rec.opponentTeam = home ? r.team2 : r.team1;
    rec.myTeamGoals = mine;
    rec.opponentGoals = theirs;
    rec.round = round;
    s.simpleRoundRecords.push_back(rec);
}

}  // namespace

void UpdateLeagueStatusCommand::excute(const MatchResult& result, LeagueStatusVO& vo) {
    std::vector<TeamStatusVO>* teams = vo.teamsStatus.find(WorldSimulator::getTeamLeagueIndex(result.team1, vo));
    TeamStatusVO *home = nullptr, *away = nullptr;
    if (teams)
        for (TeamStatusVO& s : *teams) {
            if (s.id == result.team1)
                home = &s;
            else if (s.id == result.team2)
                away = &s;
        }
    if (home)
        applySide(*home, result, true, vo.round);
    else
        eng::Log::warn(eng::cat("league result of team ", result.team1, " that plays in no league; skipped"));
    if (away)
        applySide(*away, result, false, vo.round);
    else
        eng::Log::warn(eng::cat("league result of team ", result.team2, " that is not in the league of ", result.team1,
                                "; skipped"));
}
