#pragma once
// The outcome of a user chance, handed back by the kick scene to the match
// simulator.

/** What the user made of one chance. */
struct PlayerControlResultVO {
    bool isWin = false;
    bool isGoal = false;     ///< the user's player scored
    bool isAssist = false;   ///< the user's player made the assist
    bool isMyFault = false;  ///< the user's player lost the ball
    int passNum = 0;         ///< completed passes in the chance
};
