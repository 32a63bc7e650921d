/*
 * Judges a match from goals plus penalty goals, so penalties can settle a level score, and ranks
 * the user against the listed scorers.
 */
#include "simulation/MatchResult.h"

#include <map>
#include <string>

bool MatchResult::isWin(int team) const {
    const int a = team1Goals + team1PenGoals, b = team2Goals + team2PenGoals;
    return team == team1 ? a > b : b > a;
}

bool MatchResult::isLose(int team) const {
    const int a = team1Goals + team1PenGoals, b = team2Goals + team2PenGoals;
    return team == team1 ? a < b : b < a;
}

bool MatchResult::isDraw(int) const {
    return team1Goals + team1PenGoals == team2Goals + team2PenGoals;
}

bool MatchResult::isManOfMatch() const {
    std::map<std::string, int> scores;
    auto add = [&](const char* side, const std::vector<int>& list, int points) {
        // The side prefix keeps index 3 of both teams apart, and repeated entries add up.
        for (int i : list) scores[side + std::to_string(i)] += points;
    };
    add("1_", team1GoalPlayers, 2);
    add("1_", team1AssitsPlayers, 1);
    add("2_", team2GoalPlayers, 2);
    add("2_", team2AssitsPlayers, 1);
    const int mine = playerGoals * 2 + playerAssist;
    // A tie still counts for the user, as do empty lists.
    for (const auto& [key, score] : scores)
        if (score > mine) return false;
    return true;
}
