#pragma once
// One event of a live match: a chance of either side, or the start or end of
// a half or of extra time.

#include "kickscene/LevelData.h"

/**
 * A match event. A new event draws its kind at once (engine generator, a uniform 0..100): below 2 a
 * penalty, below 12 a free kick, below 20 a ball from the side line, below 25 a corner, else a plain
 * shot. Its minute counts within its half or within extra time.
 */
struct MatchEventVO {
    /** Upper bounds (exclusive, out of 100) of the kind draw: penalty, free kick, side line, corner. */
    static constexpr float PENALTY_BELOW = 2, FREEKICK_BELOW = 12, SLIDELINE_BELOW = 20, CORNOR_BELOW = 25;

    MatchEventVO();

    bool needIngore = false;             ///< never set
    int time = 0;                        ///< minute within its half or within extra time
    int attackTeam = 0;                  ///< the attacking team's id
    bool playerTrigger = false;          ///< a chance the user plays in the kick scene
    KickType action = KickType::NORMAL;  ///< kind of chance
    bool isEndEvent = false;             ///< end of a half or of extra time
    bool isStartEvent = false;           ///< start of a half or of extra time
    bool isWin = false;                  ///< the chance scored (a pass or dribble: succeeded)
    bool isMyPlayerAssist = false;       ///< the user's player assisted the goal
    bool isMyPlayerGoal = false;         ///< the user's player scored
    bool isMyFault = false;              ///< lost while the user's player held the ball
    int passNum = 0;                     ///< passes played in the user chance
    int shootPlayerDex = 0;  ///< index in the attacking team's attacker names of the player who shoots and scores
    int assitPlayerDex = 0;  ///< never set
    bool isFirstHalf = false;
    int homeTeam = 0;
    int awayTeam = 0;
    int myTeam = 0;                  ///< the user's team id
    bool fromPassOrDribble = false;  ///< never set
    bool isGoalAttempt = false;      ///< the extra chance bought at the end of the match
    bool isExtraTime = false;

    /** The match minute: +90 in extra time, +45 in the second half. */
    int fullTime() const { return isExtraTime ? time + 90 : (isFirstHalf ? time : time + 45); }
    /** The side that defends: the away team when the home team attacks, else the home team. */
    int defenceTeam() const { return attackTeam == homeTeam ? awayTeam : homeTeam; }
    bool isPass() const { return action == KickType::PASS; }
    bool isDribble() const { return action == KickType::DRIBBLE; }
    /** A chance (neither a start nor an end). */
    bool isChance() const { return !isStartEvent && !isEndEvent; }

    /** The kind table's answer for a draw r in 0..100. */
    static KickType kindFor(float r);
};
