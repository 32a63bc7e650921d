#pragma once
// The training run's levels: an endless series of free kicks that grow
// harder with the level number. A level is made on its first request and
// kept (in the TrainingLevels it is given: the session of attempts' one)
// until reset, so every part of the kick scene that asks for the current
// level during one attempt (set-up, outcome, targets) sees the same
// situation. A lost attempt resets, so the same level number is drawn afresh;
// a won one moves on to the next number.

#include "kickscene/LevelData.h"
#include "kickscene/TrainingLevels.h"

#include <array>

class LeagueStatusVO;

/** The training level generator (static, stateless: the levels live in a TrainingLevels). */
class AcademyLevelManager {
public:
    /** The camera cycle a level that does not draw the forward camera takes its camera from. */
    static constexpr std::array<CamType, 3> camTypes = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::RIGHT_SIDE};
    /** The forward-camera variants a level draws from. */
    static constexpr std::array<ForwardCamType, 4> forwardCamTypes = {ForwardCamType::LEFT, ForwardCamType::MIDDLE,
                                                                      ForwardCamType::RIGHT, ForwardCamType::RANDOM};
    /** A draw above this takes the forward camera; otherwise the cycle decides. */
    static constexpr float FORWARD_CAM_CHANCE_ABOVE = 0.65f;
    /** Ball depth (view ratio) at level 0 and the rise up to DEPTH_FULL_LEVEL. */
    static constexpr float DEPTH_BASE = 0.25f, DEPTH_RISE = 0.35f;
    static constexpr float DEPTH_FULL_LEVEL = 100.0f;
    /** Depth never goes past this (the blend stops at 0.6). */
    static constexpr float DEPTH_CAP = 0.7f;
    /** Random spread of the depth, view ratio either way. */
    static constexpr float DEPTH_SPREAD = 0.05f;
    /** How far to one side of the goal's centre line the ball may lie, view ratio. */
    static constexpr float SIDE_SPREAD = 0.45f;
    /** The keeper's distance out from the goal centre, m. */
    static constexpr float KEEPER_DIS = 2.5f;
    /** From this level wind may blow; from PLAYED_IN_LEVEL the ball may be played in. */
    static constexpr int WIND_LEVEL = 10, PLAYED_IN_LEVEL = 20;
    /** Chance of wind (below) and of a played-in ball (at most) on the levels that allow them. */
    static constexpr float WIND_CHANCE = 0.5f, PLAYED_IN_CHANCE = 0.5f;
    /** Wind: windVel's length is wind × WIND_SCALE + WIND_BASE (m/s of push). */
    static constexpr float WIND_SCALE = 0.8f, WIND_BASE = 0.2f;
    /** Resets whose forgotten levels are kept alive (a lost attempt resets twice before its scene
     *  is replaced, and a new run once more). */
    static constexpr size_t KEPT_RESETS = 4;

    /** The level of that number, made and kept in levels on the first request; never null. levels
     *  owns it: callers read it and do not change it. */
    static LevelData* getLevelData(TrainingLevels& levels, int level);
    /** Forgets every kept level; madeCount runs on. The forgotten levels stay alive for the next
     *  KEPT_RESETS resets: the scene that was playing one of them may still read it until it goes. */
    static void reset(TrainingLevels& levels);

    /** The free kick of a level: depth and side of the ball, wall, keeper, wind and played-in ball
     *  by the level's band. made: the levels made so far, this one included (its parity picks the side
     *  of the ball). */
    static void setShootData(LevelData& data, int level, int made);
    /** A wind of random strength and direction. */
    static void setWind(LevelData& vo);

    // Set-ups that no run uses (kept for the bonus levels they were made for).
    /** A bonus level: a close straight shot with the curved-path hint of small targets. */
    static void setAwardData(LevelData& data);
    /** A pass to one team-mate, further apart with the level. */
    static void setPassData(LevelData& data, int level);
    /** A dribble past more defenders with the level, on the pitch of the career's round (round 1
     *  without a career). */
    static void setDribbleData(LevelData& data, int level, const LeagueStatusVO* career);
    /** Corners have no training set-up. */
    static void setCornorData(LevelData& data, int level);
};
