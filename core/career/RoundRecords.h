#pragma once
// The user's record of one match.

/** One match of the user's side: his figures, the score, the round and the points. */
struct RoundRecords {
    bool isHome = true;
    int opponentTeam = 0;
    int myTeam = 0;  ///< the user's side (his club, or his national team in a national cup)
    int playerGoals = 0;
    int playerMiss = 0;
    int freeKickGoal = 0;
    int freeKickMiss = 0;
    int keyGoals = 0;
    int assist = 0;
    int passSucess = 0;
    int passFail = 0;
    int dribbleSuccess = 0;
    int dribbleFail = 0;
    int round = 0;   ///< league round or cup round
    int points = 0;  ///< 3 win, 1 draw, 0 loss
    int myTeamGoals = 0;
    int opponentGoals = 0;
    bool isStarMan = false;

    bool operator==(const RoundRecords&) const = default;
};
