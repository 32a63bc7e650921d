#pragma once
// How the bodies react once an attempt is decided: at rest, staggering, the
// team-mates' joy and disappointment, the scorer's celebrations, the run to
// the scorer, the walk-off, and the opponents' dismay and relief. The short
// reactions here are the forms the outcome needs; the full reaction set of
// every body comes with the after-attempt reactions.

#include "ai/BaseAI.h"
#include "engine/math/Vector.h"

/** Idle end state: the body's own animation, its run damped out on the ground. */
class PlayerRestAI : public BaseAI {
public:
    /** Share of the horizontal speed kept per frame on the ground. */
    static constexpr float DAMP = 0.9f;
    void start() override;
    void update() override;
};

/** 0.1 s after it starts: the "stagger" clip, then rest. */
class PlayerStagger : public BaseAI {
public:
    static constexpr float DELAY = 0.1f;
    void start() override;
};

/** A team-mate's disappointment after a held or missed attempt. */
class FriendPlayerSadAI : public BaseAI {
public:
    void update() override;
private:
    bool _shown = false;
};

/** A team-mate's joy after a goal he did not score. */
class FriendPlayerHappyAI : public BaseAI {
public:
    void update() override;
private:
    bool _shown = false;
};

/** A training scorer's short celebration, then a walk-off now and then. */
class SmallCelebrateAI : public BaseAI {
public:
    /** Squared speed at or below which the body counts as settled, m²/s². */
    static constexpr float SETTLED_SQR_SPEED = 0.5f;
    static constexpr float CELEBRATE_SECONDS = 1.0f, STAND_SECONDS = 0.3f;
    /** Chance of walking off afterwards. */
    static constexpr float WALK_AWAY_CHANCE = 0.35f;
    void update() override;
private:
    eng::Routine celebrate();
    bool _started = false;
};

/** Walks off at 2 m/s, turning with its velocity and turning back at every collision once slow. */
class WalkAwayAI : public BaseAI {
public:
    static constexpr float SPEED = 2.0f;
    eng::Vec3 dir;
    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& c) override;
};

/** The career scorer's celebration: a run away from the goal and the "goal" pose. */
class CelebrateAI : public BaseAI {
public:
    static constexpr float RUN_SECONDS = 1.6f, RUN_SPEED = 4.5f;
    void update() override;
private:
    float _startTime = -1;
};

/** The special celebration of the "cele1" item. */
class CeleAI1 : public BaseAI {
public:
    void update() override;
private:
    bool _started = false;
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

/** An opponent's dismay after the user's goal. */
class EnemeyPlayerSadAI : public BaseAI {
public:
    void update() override;
private:
    bool _shown = false;
};

/** An opponent's relief after a miss or a save. */
class EnemeyPlayerHappyAI : public BaseAI {
public:
    void update() override;
private:
    bool _shown = false;
};
