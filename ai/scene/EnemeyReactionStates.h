#pragma once
// The opponents after an attempt: relief after the user's failure (one of
// them applauds a keeper who touched the ball), dismay after his goal (the
// one who touched the ball last sees his own goal), and the defender who
// fetches the ball out of the net and kicks it back.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

class PlayerMove;

/** An opponent after the user's failure: once he has settled, a pose chosen by his part in it, or a
 *  walk. Lasts until the scene ends. */
class EnemeyPlayerHappyAI : public BaseAI {
public:
    /** Squared speed at or below which a grounded body is ready, m²/s². */
    static constexpr float READY_SQR_SPEED = 0.3f;
    /** Keeper distances between which he applauds, m; nearer than the first he walks away. */
    static constexpr float APPLAUSE_MIN_DIS = 1.5f, APPLAUSE_MAX_DIS = 8;
    /** Chances: walk, celebrate, the relaxed stand. */
    static constexpr float WALK_CHANCE = 0.2f, CELEBRATE_CHANCE = 0.3f, RELAXY_CHANCE = 0.3f;
    /** Seconds of "celebrate" before he stands. */
    static constexpr float CELEBRATE_SECONDS = 1;
    /** Walking speed, m/s; largest sideways part of the direction (its backward part is 1). */
    static constexpr float WALK_SPEED = 2, WALK_SPREAD = 5;
    /** Turning rates, degrees per second: to his velocity (above TURN_SQR_SPEED, m²/s²), to the keeper. */
    static constexpr float TURN_DEG_PER_S = 500, TURN_SQR_SPEED = 0.1f, APPLAUSE_TURN_DEG_PER_S = 2000;
    /** Share of the horizontal speed kept per frame. */
    static constexpr float DAMP = 0.98f;

    eng::Vec3 _walkDir;

    /** He applauds the keeper: nobody has yet, the keeper is 1.5 to 8 m away and touched the ball. */
    bool needApplause() const;
    /** Within 1.5 m of the keeper (never without one). */
    bool tooCloseToKeeper() const;
    /** Which reaction he shows: 1 ask for the ball, 2 applause, 3 or 4 walk, 5 celebrate, 6 stand. */
    int onReady();
    bool walking() const { return _walking; }
    bool applauding() const { return _applauding; }

    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& c) override;

private:
    eng::Routine waitReady();
    void startWalk();
    bool _walking = false, _applauding = false;
};

/** An opponent after the user's goal: slows, turns with his run, then his own goal (the last toucher),
 *  a slow walk, or his disappointment. Lasts until the scene ends. */
class EnemeyPlayerSadAI : public BaseAI {
public:
    /** Squared speed at or below which a grounded body is ready, m²/s². */
    static constexpr float READY_SQR_SPEED = 0.8f;
    /** Chance threshold above which he walks; range of the one-off slow-down factor. */
    static constexpr float WALK_ABOVE = 0.6f, DCC_MIN = 0.85f, DCC_MAX = 0.98f;
    /** Walking speed, m/s; largest sideways part of the direction. */
    static constexpr float WALK_SPEED = 1.5f, WALK_SPREAD = 5;
    /** Turning rate towards his velocity, share per second. */
    static constexpr float TURN_RATE = 6;
    /** The own-goal turn to the ball: degrees per frame, and the angle at which he has turned. */
    static constexpr float BALL_TURN = 32, BALL_FACED_ANGLE = 15;

    bool _isBadGuy = false;
    bool _needWalk = false;
    eng::Vec3 _walkDir;
    bool _needUpdate = true;
    float _dcc = 0.98f;
    bool _isReady = false;
    bool isReady();
    /** Which reaction he showed: 0 none yet, 1 own goal, 2 walk, 3 disappointment. */
    int reaction() const { return _reaction; }

    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& c) override;

private:
    eng::Routine faceBallThenSelfGoal();
    eng::Routine walk();
    int _reaction = 0;
};

/** An opponent near the ball after the user's goal fetches it out of the net and kicks it back with a
 *  turn; then, or when it is not for him, he is sad. */
class EnemeykickBallAfterGoalAI : public BaseAI {
public:
    /** He gives up this close to the goal line outside the posts, m. */
    static constexpr float LINE_MARGIN = 0.8f;
    /** Half the goal's width: the posts stand at the goal's x ± this, m. */
    static constexpr float POST_X = 3.9f;
    /** The ball must lie this close to the goal line, m. */
    static constexpr float BALL_LINE_MARGIN = 0.55f;
    /** He gives up this long after the goal, s. */
    static constexpr float GIVE_UP_AFTER = 1.5f;
    /** Running speed to the ball, m/s; arrival distance of the steering and of the kick, m. */
    static constexpr float RUN_SPEED = 5, KEEP_DIS = 0.1f, ARRIVE_DIS = 0.5f;
    /** A ball higher than this is not kicked, m. */
    static constexpr float MAX_BALL_HEIGHT = 1;
    /** Widest kick from straight out of the goal, degrees; range of the kick's rise (y of the direction). */
    static constexpr float MAX_KICK_ANGLE = 80, RISE_MIN = 0.8f, RISE_MAX = 1.2f;
    /** Seconds of the kick before the ball leaves; range of its speed factor; pause before he gets up. */
    static constexpr float KICK_DELAY = 0.1f, SPEED_MIN = 8, SPEED_MAX = 12, GETUP_DELAY = 0.3f;

    eng::Weak<PlayerMove> _playerMove;
    bool _arrived = false;
    /** The kick's direction (set when he kicks). */
    eng::Vec3 kickDir;
    bool kicking() const { return _kicking; }

    /** −1 when he stands on the +x side of the ball (the kick clip is mirrored), else 1. */
    virtual float getShootAniScaleX();

    void start() override;
    void update() override;

private:
    void kick();
    void end();
    /** Who had touched the ball last when he set off. */
    eng::Weak<eng::Object> _lastToucher;
    bool _kicking = false;
    bool _ended = false;
};
