#pragma once
// One event of a simulated match (the fields the kick scene reads so far;
// the match simulator completes the record).

/** A match event. */
struct MatchEventVO {
    int action = 0;  ///< what happens: 3 a free kick, 5 a pass, 6 a dribble
    bool isGoalAttempt = false;
    // The outcome of a user chance (written by the hand-back).
    bool isWin = false;
    bool isMyPlayerGoal = false;
    bool isMyPlayerAssist = false;
    bool isMyFault = false;
    int passNum = 0;
};
