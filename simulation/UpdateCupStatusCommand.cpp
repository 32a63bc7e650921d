#include "simulation/UpdateCupStatusCommand.h"

#include "engine/core/Log.h"
#include "simulation/CupSimulator.h"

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
    SimpleRoundRecords rec;
    rec.myTeam = s.id;
    rec.isHome = home;
    rec.opponentTeam = home ? r.team2 : r.team1;
    rec.myTeamGoals = home ? r.team1Goals : r.team2Goals;
    rec.opponentGoals = home ? r.team2Goals : r.team1Goals;
    rec.myPenGoals = home ? r.team1PenGoals : r.team2PenGoals;
    rec.opponentPenGoals = home ? r.team2PenGoals : r.team1PenGoals;
    rec.round = round;
    s.goals += rec.myTeamGoals;
    s.beGoals += rec.opponentGoals;
    ++s.playedRound;
    s.simpleRoundRecords.push_back(rec);
}

}  // namespace

void UpdateCupStatusCommand::excute(const MatchResult& result, CupStatusVO& cup) {
    for (bool home : {true, false}) {
        const int team = home ? result.team1 : result.team2;
        if (TeamStatusVO* s = CupSimulator::entrantOf(team, cup))
            applySide(*s, result, home, cup.round);
        else
            eng::Log::warn(eng::cat("cup ", cup.cupID, " result of team ", team, ", which is no entrant; skipped"));
    }
}
