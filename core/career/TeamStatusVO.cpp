/*
 * Books one match into a team's totals, taking its goals and players from the side that home
 * selects. The win, draw or loss comes from asking the result about id, so id must be set and home
 * must name the side that team played on.
 */
#include "core/career/TeamStatusVO.h"

#include "core/career/MatchResult.h"

namespace {

// With three counters at 0, players {1, 1, 7} give 0, 2, 0: repeats add up and 7 is out of range.
void count(std::vector<int>& counts, const std::vector<int>& players) {
    for (int p : players)
        if (p >= 0 && p < static_cast<int>(counts.size())) ++counts[static_cast<size_t>(p)];
}

}  // namespace

void TeamStatusVO::addResult(const MatchResult& r, bool home, int round, bool withShootOut) {
    count(aiPlayerGoals, home ? r.team1GoalPlayers : r.team2GoalPlayers);
    count(aiPlayerAssits, home ? r.team1AssitsPlayers : r.team2AssitsPlayers);
    if (r.isWin(id)) ++win;
    if (r.isLose(id)) ++lose;
    if (r.isDraw(id)) ++draw;
    SimpleRoundRecords rec;
    rec.myTeam = id;
    rec.isHome = home;
    rec.opponentTeam = home ? r.team2 : r.team1;
    rec.myTeamGoals = home ? r.team1Goals : r.team2Goals;
    rec.opponentGoals = home ? r.team2Goals : r.team1Goals;
    // Otherwise both stay 0. Shoot-out goals are not added to goals or beGoals.
    if (withShootOut) {
        rec.myPenGoals = home ? r.team1PenGoals : r.team2PenGoals;
        rec.opponentPenGoals = home ? r.team2PenGoals : r.team1PenGoals;
    }
    rec.round = round;
    goals += rec.myTeamGoals;
    beGoals += rec.opponentGoals;
    ++playedRound;
    simpleRoundRecords.push_back(rec);
}
