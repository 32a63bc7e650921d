/*
 * Judges a match by its goals and condenses it into the user's round record. The win, lose and
 * draw tests add shoot-out goals to the totals, but the score put into the record leaves them out.
 * roundRecordOf takes its points and its man-of-the-match flag from the other methods.
 */
#include "core/career/MatchResult.h"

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
        // Both lists of a side share one key per index: attacker 2 with two goals and midfielder 2
        // with one assist give "1_2" = 5, which the user equals with two goals and an assist.
        for (int i : list) scores[side + std::to_string(i)] += points;
    };
    add("1_", team1GoalPlayers, 2);
    add("1_", team1AssitsPlayers, 1);
    add("2_", team2GoalPlayers, 2);
    add("2_", team2AssitsPlayers, 1);
    const int mine = playerGoals * 2 + playerAssist;
    for (const auto& [key, score] : scores)
        if (score > mine) return false;
    return true;
}

RoundRecords MatchResult::roundRecordOf(int side, int round) const {
    RoundRecords rec;
    rec.playerGoals = playerGoals;
    rec.playerMiss = playerMiss;
    rec.freeKickGoal = freeKickGoal;
    rec.freeKickMiss = freeKickMiss;
    rec.keyGoals = keyGoal;
    rec.assist = playerAssist;
    rec.passFail = passFail;
    rec.passSucess = passSucess;
    rec.dribbleSuccess = dribbleSucess;
    rec.dribbleFail = dribbleFail;
    rec.isStarMan = isManOfMatch();
    rec.myTeam = side;
    rec.isHome = team1 == side;
    rec.opponentTeam = rec.isHome ? team2 : team1;
    rec.round = round;
    // After 1-1 and a 4-3 shoot-out the sides compare as 5 to 4, so team1 gets 3 points beside a
    // level score.
    rec.points = isWin(side) ? 3 : isLose(side) ? 0 : 1;
    rec.myTeamGoals = rec.isHome ? team1Goals : team2Goals;
    rec.opponentGoals = rec.isHome ? team2Goals : team1Goals;
    return rec;
}
