#pragma once
// How the bodies react once an attempt is decided. Here: the idle end state,
// the kicker's stagger after a lost duel, the team-mates' joy and
// disappointment, the short celebration of the modes without a career and the
// walk-off after it, and the run to the scorer. The scorer's career
// celebrations are in CelebrateStates.h, the opponents' reactions in
// EnemeyReactionStates.h; this header brings them all.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

/** Idle end state: the body's own run or stand clip by its speed, its run damped out on the ground.
 *  It never ends by itself. */
class PlayerRestAI : public BaseAI {
public:
    /** Share of the horizontal speed kept per frame on the ground. */
    static constexpr float DAMP = 0.9f;
    /** Game time at which the state began. */
    float _startTime = 0;
    void start() override;
    void update() override;
};

/** The kicker's stagger after a lost dribble duel: 0.1 s later the "stagger" clip, then rest. */
class PlayerStagger : public BaseAI {
public:
    /** Seconds before the clip. */
    static constexpr float DELAY = 0.1f;
    void start() override;

private:
    eng::Routine stagger();
};

/** A team-mate glad about a goal scored by someone else: slows down, then loops "happy". */
class FriendPlayerHappyAI : public BaseAI {
public:
    /** Squared speed at or below which he celebrates, m²/s². */
    static constexpr float STILL_SQR_SPEED = 0.1f;
    /** Divisor of the horizontal speed per frame until then. */
    static constexpr float SLOW_DIV = 1.1f;
    void start() override;
    void update() override;
};

/** A team-mate after a failure: slows down, then shows his disappointment ("nogoal" for the body
 *  that touched the ball last). */
class FriendPlayerSadAI : public BaseAI {
public:
    /** Range of the per-frame factor on the horizontal speed. */
    static constexpr float DCC_MIN = 0.85f, DCC_MAX = 0.98f;
    /** Squared speed below which he shows it, m²/s². */
    static constexpr float STILL_SQR_SPEED = 0.1f;
    float _dcc = 0.9f;
    void start() override;
    void update() override;
    void sad();
};

/** A team-mate strolling off after a small celebration: 2 m/s away from the goal, turning back at
 *  every collision. Lasts until the scene ends. */
class WalkAwayAI : public BaseAI {
public:
    /** Walking speed, m/s. */
    static constexpr float SPEED = 2.0f;
    /** Largest sideways part of the walking direction (its backward part is 1). */
    static constexpr float SPREAD = 10.0f;
    /** Squared speed at or below which a grounded body counts as settled, m²/s². */
    static constexpr float READY_SQR_SPEED = 0.5f;
    /** Turning rate towards the velocity, share per second. */
    static constexpr float TURN_RATE = 5.0f;
    eng::Vec3 _walkDir;
    bool _isReady = false;
    bool isReady();
    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& c) override;
};

/** The short celebration of the modes without a career: once the body has settled "celebrate" for
 *  1 s, "stand1" for 0.3 s, then a walk-off now and then. */
class SmallCelebrateAI : public BaseAI {
public:
    /** Squared speed at or below which the body counts as settled, m²/s². */
    static constexpr float READY_SQR_SPEED = 0.5f;
    /** Seconds of each pose. */
    static constexpr float CELEBRATE_SECONDS = 1.0f, STAND_SECONDS = 0.3f;
    /** Chance of walking off afterwards. */
    static constexpr float WALK_AWAY_CHANCE = 0.35f;
    bool _isReady = false;
    bool isReady();
    void start() override;
    void update() override;

private:
    eng::Routine celebrate();
};

/** A team-mate runs to the scorer and celebrates with him. */
class RunToTeammateAI : public BaseAI {
public:
    /** Arrival distance, m, and running speed, m/s. */
    static constexpr float ARRIVE_DIS = 1.2f, SPEED = 4.75f;
    bool _canMove = true;
    void start() override;
    void update() override;
};

#include "ai/scene/CelebrateStates.h"
#include "ai/scene/EnemeyReactionStates.h"
