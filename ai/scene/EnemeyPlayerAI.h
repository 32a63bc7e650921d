#pragma once
// An opponent field player while a kick of the user is under way: the hub of
// the opponents' behaviour. Every frame it runs one decision chain (pause, end
// of the attempt, the take-over of low balls late in an attempt, the early
// tackles and blocks, the reaction delay, the slide, the jump, the chase,
// facing the ball); the first check that acts ends the frame, usually by
// handing the body to a tackle, block, jump, clearance, waiting or end state,
// which hands it back here when done. A ball touching one of the body's ball
// triggers may make him clear it.
//
// The checks of the chain that start defensive actions live in
// EnemeyPlayerChecks.cpp; the start and waiting states in
// EnemeyPlayerWaitStates.h, the tackles and jumps in EnemeyPlayerTackles.h.

#include "ai/scene/BaseAI.h"
#include "ai/scene/ChaseBallControler.h"
#include "ai/scene/EnemeyPlayerWaitStates.h"
#include "kickscene/BallDropPoint.h"
#include "kickscene/TouchPoint.h"

#include <string>
#include <utility>
#include <vector>

class Ball;
class BallTrigger;
class BasePlayer;
class PlayerMove;
struct LevelData;
namespace eng {
class Rigidbody;
}

/** The opponent's main state. */
class EnemeyPlayerAI : public BaseAI {
public:
    /** Layer of the danger zone in front of the goal, and of the goal mouth. */
    static constexpr const char* dangerTrigger = "doorDangerTrigger";
    static constexpr const char* goalTrigger = "goalZone";

    // ---- Tuning of the main chain (the game's own numbers).
    /** Turning speed of the steering, degrees per call. */
    static constexpr float ROTATE_SPD = 25;
    /** Greatest turn towards the ball while waiting out the reaction delay / when idle, degrees per frame. */
    static constexpr float REACT_TURN = 4, IDLE_TURN = 10;
    /** From this many user kicks on, a low ball passing this close (m) is simply taken; it must be
     *  at most this long (s) after its kick and at least this far under the head (m). */
    static constexpr int PASS_TOO_MUCH_KICKS = 3;
    static constexpr float PASS_TOO_MUCH_DIS = 0.9f, PASS_TOO_MUCH_SECONDS = 5, PASS_TOO_MUCH_UNDER_HEAD = 0.5f;
    /** Length of the ray that tells a ball heading into the goal, m. */
    static constexpr float INTO_GOAL_RAY = 25;
    /** During the user's first kick a far opponent does not chase before this many seconds. */
    static constexpr float FAR_CHASE_WAIT = 2.2f;
    /** Reach factor of a non-nearest chaser while a dribble is on. */
    static constexpr float DRIBBLE_REACH = 1.5f;
    /** A ball slower than this (m/s) is chased straight by the nearest opponent. */
    static constexpr float SLOW_BALL = 4;
    /** Shadowing a dribbler: only within this distance (m); the lead ahead of the ball and the side gap (m). */
    static constexpr float SHADOW_RANGE = 8, SHADOW_LEAD = 3.5f, SHADOW_SIDE = 2;
    /** Touches of the first kicks are ignored this early (s), this close to the kick point (m) or this far off (m). */
    static constexpr float EARLY_TOUCH = 0.4f, EARLY_TOUCH_DIS = 1.5f, GLANCING_TOUCH_DIS = 0.65f;
    /** Base horizontal ball speed under which a touch is cleared, m/s (times Random(1, 3), doubled low). */
    static constexpr float CLEAR_SPEED = 8;

    // ---- Fields (the ability set-up writes reactTime, taclePassReactDis, maxSpd, slideTackeRatio
    // and collideBallNoReactTime on the first frame).
    eng::Weak<eng::Rigidbody> _rig;
    float maxSpd = 3;
    float _playerTall = 0;
    float _startTime = 0;
    float reactTime = 0.1f;
    eng::Weak<Ball> ballCom;
    eng::Weak<BasePlayer> player;
    eng::Weak<eng::Rigidbody> _ballRig;
    LevelData* levelData = nullptr;
    eng::Weak<PlayerMove> moveComp;
    bool _avoidBall = false;
    float collideBallNoReactTime = 0.8f;
    float slideTackeRatio = 0;
    bool canSlideTacle = false;
    /** Factor on reactTime, set by the state that hands the body over. */
    float reactTimeMultiper = 1;
    float taclePassReactDis = 5;
    ChaseBallControler _chaseControler;
    eng::Vec3 _taclePoint;
    BallDropPoint _goalPoint;
    /** Committed to an action or took the ball: no further actions or touches in this state. */
    bool _hitTrigger = false;
    float ballRadius = 0;
    BallDropPoint _collidePlanePoint;

    /** First-frame set-up. */
    void start() override;
    /** The decision chain. */
    void update() override;
    void onDestroy() override;

    /** Horizontal distance to the ball below 20 m after a hit or a dropped catch, else below 18 m. */
    virtual bool isNearEnough() const;

    /** The ball touches one of the body's triggers (null when taken without one). */
    void onHitBallTrigger(BallTrigger* trigger, TouchPoint touchPoint);

    // ---- The chain; each returns true when it acted.
    bool checkIsGamePaused();
    bool checkIsGameEnd();
    bool checkPassTooMuch();
    bool checkNeedReact();
    bool checkNeedChaseBall();
    bool chaseBall();
    void chaseWhenDribble();
    /** The reaction delay now in force, s. */
    float reactDelay() const;

    // ---- Tackle and block checks (EnemeyPlayerChecks.cpp).
    void calTaclePoint();
    bool checkNeedTacleWhenShot();
    bool checkNeedFatalTacle();
    bool checkNeedTacleBall();
    bool checkNeedTaclePlayer();
    bool checkNeedSuddenRotate();
    bool checkNeedSlideTacleBall();
    bool checkNeedSaveBallOnBaseLine();
    bool checkNeedJump();
    /** The ball's straight path meets the goal mouth within 6 m (updates _goalPoint). */
    bool isGoalSoon();
    void calBallReachPlanePos();
    float getBallEstimateYPoint(float t) const;
    float getNeedGoTaclePointSpd() const;
    bool isMostNearBallThanFowards(float sqrtDisToBall) const;

protected:
    /** Hands the body to T and marks this state as left. */
    template <class T>
    T* go() {
        _left = true;
        return setAI<T>();
    }
    /** The opponent's rank by forecast distance to the ball (0 nearest). */
    int rank() const;
    eng::Vec3 ballPos() const;
    eng::Vec3 ballVel() const;
    eng::Vec3 myVel() const;
    /** Unit horizontal facing. */
    eng::Vec3 facing() const;
    bool onGround() const;

    bool _left = false;

private:
    std::vector<std::pair<eng::Weak<BallTrigger>, std::pair<int, int>>> _handlers;
};

/** The main state of a former wall figure when the user has fewer than two team-mates: the same
 *  chain, with the body easing round to face the ball. */
class EnemeyPlayerWallJumpedAI : public EnemeyPlayerAI {
public:
    mutable std::vector<eng::Weak<eng::Object>>
        tempArr;  ///< the opponents, nearest to the ball first after isNearEnough
    eng::Vec3 rotateOffset;
    float rotateSpd = 1;
    void start() override;
    bool isNearEnough() const override;

private:
    eng::Routine turnToBall();
};
