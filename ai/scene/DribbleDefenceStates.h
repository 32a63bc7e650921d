#pragma once
// The defenders of the dribble duel: each waits beside a node of the
// dribbler's path facing the ball, runs onto the path when the dribbler sets
// off towards him, and then tackles, sliding (SlideTacleAIForDribbling) or
// standing (DefendDribblingEndAI). Also the defender that shadows the ball
// holder's facing (DefenceDribblePlayerAI), which no situation places.

#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "ai/scene/SlideTacleAI.h"

#include <string>

/** A dribble defender's slide: slower than an opponent's (faster once the attempt is lost), ending at rest. */
class SlideTacleAIForDribbling : public SlideTacleAI {
public:
    /** Slide speed ranges, m/s: while the duel is open and once the attempt is lost. */
    static constexpr float SPD_MIN = 5, SPD_MAX = 6, LOST_SPD_MIN = 6, LOST_SPD_MAX = 7;

    float getSpd() const override;
    void resetAI() override;

private:
    bool _rested = false;
};

/** A dribble defender waiting beside the path, then running onto it. */
class DefendDribblingAI : public BaseAI {
public:
    /** This defender slides (set by the creator). */
    bool useSlideTacke = false;
    /** Time of the dribbler's segment before this defender, s (set by the creator). */
    float time = 1;
    /** Side direction from the path to the waiting place (set by the creator). */
    eng::Vec3 dir;
    /** Factor of the sideways offset, m/s: he waits speed × time aside of his place. */
    float speed = 4;
    /** His place beside the path (his position when created). */
    eng::Vec3 orgPos;
    bool _actived = false;
    bool _arrived = false;

    /** Starts the run onto his place, taking t seconds. */
    void active(float t);

    void start() override;
    void lateUpdate() override;

private:
    eng::Tween _run;
    bool _handedOver = false;
};

/** The standing tackle of a dribble defender and his recovery. */
class DefendDribblingEndAI : public BaseAI {
public:
    /** Shot time before he recovers, s; his turn towards the ball afterwards, degrees per frame. */
    static constexpr float RESUME_TIME = 0.5f, WATCH_TURN = 6;
    bool _watchBall = false;
    /** Which tackle, 1 or 2. */
    int aniDex = 1;

    std::string getAniName() const { return aniDex == 1 ? "taclePlayer" : "taclePlayer2"; }
    float getResumeTime() const { return RESUME_TIME; }
    std::string getResumeAniName() const { return aniDex == 1 ? "tacle_player_reset" : "tacle_player_reset2"; }

    void start() override;
    void update() override;

private:
    void recover();
};

/** A defender that steers along the ball holder's facing (no situation places one). */
class DefenceDribblePlayerAI : public BaseAI {
public:
    /** Steering turn rate of the body, degrees per call; share of the turn towards the holder's facing per second. */
    static constexpr float ROTATE_SPD = 25, FOLLOW_RATE = 3;
    /** Distance of the steering point ahead, m; he leaves for open play this far before the goal line, m. */
    static constexpr float LEAD = 1.5f, GOAL_MARGIN = 5;
    float _playerTall = 0;
    float maxSpd = 3;

    void start() override;
    void update() override;

private:
    bool _handedOver = false;
};
