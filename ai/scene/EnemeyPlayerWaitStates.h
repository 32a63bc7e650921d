#pragma once
// An opponent from his placement until the user kicks: the first state picks
// how he waits (frozen, running into his place while the ball comes to the
// kicker, or watching the play); every wait hands over to the main state in
// the first frame of the kick, with the reaction-delay factor of its kind.

#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "ai/scene/FriendPlayerWaitAI.h"

/** First state of every AI opponent: stands, faces the ball (within 30 degrees) and picks his wait. */
class EnemeyPlayerInitAI : public BaseAI {
public:
    /** Within this of the ball an opponent is near (m); the wider reach in open play (m). */
    static constexpr float NEAR_DIS = 5.5f, OPEN_PLAY_NEAR_DIS = 15;
    /** A near opponent runs in only when the goal line is farther ahead than this, m. */
    static constexpr float RUN_IN_GOAL_DIS = 4;
    /** An opponent goal-side of the ball within this (m) watches the play when there is no wall. */
    static constexpr float WATCH_DIS = 10;
    /** Random spread of the first facing, degrees either way. */
    static constexpr float FACE_SPREAD = 30;
    void start() override;
    void towardPos(const eng::Vec3& target, bool rightNow);
};

/** Frozen until the kick, then the main state with reactTimeMultiper = delayMultipiler. */
class EnemeyPlayerWaitAI : public FriendPlayerWaitAI {
public:
    float delayMultipiler = 1;
    void resetAI() override;
};

/** Keeps turned to the play (the ball, then the user's kicker once the kick is under way), shows
 *  the alert pose and reacts faster: 0.2 to 0.4 s after the kick, with a factor of 0.35. */
class EnmeyPlayerWatchBallAI : public EnemeyPlayerWaitAI {
public:
    /** The factor on the reaction delay after watching. */
    static constexpr float WATCH_DELAY = 0.35f;
    /** Seeded wait after the kick before the main state, s. */
    static constexpr float MIN_RESET = 0.2f, MAX_RESET = 0.4f;
    /** Greatest turn when not turning at once, degrees. */
    static constexpr float TURN = 5;
    eng::Vec3 targetPos() const;
    void towardPos(const eng::Vec3& target, bool rightNow);
    void realReset();
    void start() override;
    void resetAI() override;

private:
    eng::Routine watch();
    bool _resetting = false;
};

/** A wait in which the opponent nearest to the ball shows he is ready and faces it (no code of
 *  the game places a body in it; it is there for bodies set up with it directly). */
class EnemeyPlayerWaitAI_2 : public FriendPlayerWaitAI {
public:
    /** First alert call after this (s), then every REPEAT s. */
    static constexpr float FIRST_CALL = 0.06f, REPEAT = 0.03f;
    /** Only within this of the ball, m. */
    static constexpr float ALERT_DIS = 10;
    void towardPos(const eng::Vec3& target, bool rightNow);
    void makeNearestPlayAlert();
    void start() override;
    void resetAI() override;

private:
    eng::Routine alertCalls();
    eng::RoutineHandle _alerts;
};

/** The run-in: from 3.5 to 4 m back the opponent runs into his place while the ball comes to the
 *  kicker, then waits with a reaction delay five times as long. */
class EnemeyPlayerRunToPosAI : public BaseAI {
public:
    /** Least run-in time, s; the distance run in, m; the spread of the run's direction, degrees. */
    static constexpr float MIN_TIME = 0.9f, MIN_BACK = 3.5f, MAX_BACK = 4, DIR_SPREAD = 30;
    /** The factor on the reaction delay after a run-in. */
    static constexpr float RUN_IN_DELAY = 5;
    eng::Vec3 targetPos;
    float time = 0.9f;
    float vel = 0;
    eng::Vec3 _dir;
    float _startTime = 0;
    void initPos();
    void onDone();
    void start() override;
    void update() override;

private:
    bool _done = false;
};
