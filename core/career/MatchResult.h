#pragma once
// The result of one match: simulated live, quick-simulated or rebuilt from
// the stored rounds of a league or cup.

#include "core/career/RoundRecords.h"

#include <vector>

/**
 * One match's result: both sides, their goals and the computer-controlled scorers and assisters (as
 * indices into the side's attacker and midfielder names), and the user's own figures. A new result has
 * empty lists, group -1 and every other number 0.
 */
struct MatchResult {
    int team1 = 0;  ///< home team id
    int team2 = 0;  ///< away team id
    /** One entry per goal of team1 by a computer-controlled scorer: his index in the side's attacker
     *  names. The user's own goals are not listed; a quick-simulated goal may have no entry. */
    std::vector<int> team1GoalPlayers;
    std::vector<int> team2GoalPlayers;  ///< the same for team2
    /** One entry per assist of a computer-controlled player of team1: an index into its midfielders. */
    std::vector<int> team1AssitsPlayers;
    std::vector<int> team2AssitsPlayers;  ///< the same for team2
    int playerGoals = 0;                  ///< goals of the user's own player
    int playerMiss = 0;                   ///< the user's failed shot chances (free kicks included)
    int freeKickGoal = 0;                 ///< the user's goals from free kicks
    int freeKickMiss = 0;                 ///< the user's failed free kicks
    int playerAssist = 0;                 ///< assists of the user's own player
    int passSucess = 0;                   ///< the user's pass chances that succeeded
    int passFail = 0;                     ///< the user's pass chances that failed
    int dribbleSucess = 0;                ///< the user's dribble chances that succeeded
    int dribbleFail = 0;                  ///< the user's dribble chances that failed
    int team1Goals = 0;
    int team2Goals = 0;
    int group = -1;  ///< bracket group of the tie in a cup result list; -1 when new
    /** The user's goals from minute 90 on when his side was not ahead before the goal. */
    int keyGoal = 0;
    int teamateGoals = 0;     ///< won shot chances of the user in which a team-mate scored
    int usedGems = 0;         ///< gems spent during the match (stays 0: nothing adds to it)
    bool hitBullEye = false;  ///< the user hit a bull's-eye target during the match
    int team1PenGoals = 0;    ///< shoot-out goals of team1, added to its goals whenever results are compared
    int team2PenGoals = 0;    ///< the same for team2

    /** For team == team1: team1 scored more (shoot-out goals included); for any other id the same test
     *  from team2's side. */
    bool isWin(int team) const;
    /** The mirror of isWin: the side scored strictly fewer. */
    bool isLose(int team) const;
    /** Both totals are equal (the argument does not matter). */
    bool isDraw(int team) const;
    /** The user's player was the best of the match: no computer player scored more (2 a goal, 1 an
     *  assist; an attacker and a midfielder of one side with the same index count as one player) than
     *  his goals x 2 + assists. Ties go to him. */
    bool isManOfMatch() const;
    /** The user's record of this match, his side being side (team1 or team2): his figures, man of the
     *  match, venue, opponent, points (3, 1, 0) and score from his side, in that round. */
    RoundRecords roundRecordOf(int side, int round) const;

    bool operator==(const MatchResult&) const = default;
};
