#pragma once
// The running result of a simulated match, as the kick scene reads it.

/** Goals of both sides so far and the user's own figures (the chance being played not included). */
struct MatchResult {
    int team1Goals = 0;  ///< goals of the first-named (home) team
    int team2Goals = 0;  ///< goals of the other team
    int playerGoals = 0;
    int playerAssist = 0;
    int passSucess = 0;
    int dribbleSucess = 0;
    bool hitBullEye = false;  ///< the user hit a bull's-eye target during the match
};
