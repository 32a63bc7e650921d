#pragma once
// The opponents' short defensive actions, started by the main state's chain:
// the standing block, the tackle on the holder, the jumping block, the dive,
// the jump at a high ball and the landing after it. Each plays its clips,
// moves the body and hands it back to the main state. Every clip wait ends at
// the clip's length plus a margin even when the clip never reports its end.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"

#include <string>
#include <utility>
#include <vector>

class BallTrigger;

/** Freezes an airborne body while the scene stops between two kicks of the user. */
struct FlightFreeze {
    eng::Vec3 lastVel;
    bool paused = false;
    /** Call every frame; true in the frame in which the body was frozen. */
    bool step(BaseAI& ai);
};

/** The standing block of a fast ball ("tacleBall" low, "tacleBallTall" above 0.75 m). */
class EnemeyPlayerTacleBallAI : public BaseAI {
public:
    /** Above this the tall block is used, m. */
    static constexpr float TALL_HEIGHT = 0.75f;
    /** Seconds before the block may end, low and tall. */
    static constexpr float LOW_SECONDS = 0.5f, TALL_SECONDS = 0.6f;
    std::string aniName;
    bool _resumed = false;
    std::string getAniName() const;
    void resumeFromAni();
    void setAiBack();
    void start() override;
    void update() override;

private:
    bool _back = false, _resuming = false;
};

/** The tackle on the ball holder or the kicker (one of two clips, mirrored to the ball's side). */
class EnemeyPlayerTaclePlayerlAI : public BaseAI {
public:
    /** Shot time before the recovery starts; the watch after it, s. */
    static constexpr float TACKLE_SECONDS = 0.5f, WATCH_SECONDS = 0.6f;
    /** Turn towards the ball during the watch, degrees per frame. */
    static constexpr float WATCH_TURN = 10;
    int aniDex = 1;
    float _startTime = 0;
    bool _resumed = false;
    std::string getAniName() const;
    std::string getResumeAniName() const;
    void resumeFromAni();
    void setAiBack();
    void start() override;
    void update() override;

private:
    bool _watching = false, _back = false;
};

/** The jumping block of a ball at middle height. */
class EnemeyPlayerJumpTacleAI : public BaseAI {
public:
    /** The jump's upward speed, m/s; the least air time before landing counts, s. */
    static constexpr float MIN_UP = 3, MAX_UP = 5, MIN_AIR = 0.25f;
    float _time = 0;
    void jump();
    void start() override;
    void update() override;

private:
    FlightFreeze _freeze;
    bool _landed = false;
};

/** The dive across the ball; lands, staggers on and gets up. */
class FlyTacleAI : public BaseAI {
public:
    /** The least time in the air, s; the push along the facing on landing, m/s; the wait before getting back, s. */
    static constexpr float MIN_AIR = 0.1f, STAGGER_SPEED = 3, RESET_DELAY = 0.15f;
    float _startTime = 0;
    /** Launch velocity, set by the check that starts the dive. */
    eng::Vec3 vel;
    bool _isFly = true;
    /** Also marks the dive of this kick in the session. */
    void awake() override;
    void start() override;
    void update() override;
    void stagger();
    void onAllEnd();
    void reset();

private:
    FlightFreeze _freeze;
    bool _reset = false;
};

/** The jump at a high ball; a header may clear or flick it. */
class EnemeyPlayerJumpAI : public BaseAI {
public:
    /** Least upward speed, m/s; the extra lift term of the jump, m/s². */
    static constexpr float MIN_UP = 2.3f, LIFT = 5.5f;
    /** After the goal frame was hit, touches are ignored this long, s; a head flick only within
     *  this of the order, s, for a ball slower than 5 m/s, to 6 to 10 m/s. */
    static constexpr float AFTER_FRAME = 0.5f, FLICK_WINDOW = 0.5f, FLICK_MAX = 5, FLICK_MIN_SPD = 6,
                           FLICK_MAX_SPD = 10;
    float maxSpd = 5;
    eng::Vec3 forwardVel;
    float _playerTall = 0;
    /** When the high-ball block ordered the jump (0 for the jump at a ball over the head). */
    float fromTime = 0;
    float jumpVel = 0;
    bool _hitTrigger = false;
    void jump();
    float getBallEstimateYPoint(float t) const;
    void onHitBallTrigger(BallTrigger* trigger, TouchPoint touchPoint);
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    FlightFreeze _freeze;
    bool _landed = false;
    std::vector<std::pair<eng::Weak<BallTrigger>, int>> _handlers;
};

/** The landing after a jump ("land" after a real jump, else "stand1"), then back to the main state. */
class EnemeyPlayerJumpedAI : public BaseAI {
public:
    /** Shot time of each half of the landing, s. */
    static constexpr float STEP_SECONDS = 0.15f;
    float jumpSpd = 0;
    void landed();
    void resumeState();
    void start() override;
};
