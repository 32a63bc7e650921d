#pragma once
// The outcome of a user chance, handed back by the kick scene to the match
// simulator.

/** What the user made of one chance. */
struct PlayerControlResultVO {
    bool isWin = false;      ///< the chance was won: a goal, or a pass or dribble completed
    bool isGoal = false;     ///< the user's player scored
    bool isAssist = false;   ///< the user's player made the assist
    bool isMyFault = false;  ///< the chance was lost while the user's player held the ball
    int passNum = 0;         ///< passes played in the chance

    PlayerControlResultVO() = default;
    PlayerControlResultVO(bool goal, bool assist) : isGoal(goal), isAssist(assist) {}
};
