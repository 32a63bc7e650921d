#pragma once
// A team-mate's main state during play. After a short reaction delay he jumps
// for a high ball, chases a ball he can reach, runs into a scoring position,
// steps out of the way of a ball played through, or turns to face the ball;
// when the ball touches him he becomes the ball holder (the user's next kick).

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "ai/scene/ChaseBallControler.h"
#include "kickscene/LevelData.h"
#include "kickscene/TouchPoint.h"

#include <vector>

class Ball;
class BallTrigger;
class BasePlayer;
class PlayerMove;
namespace eng {
class Rigidbody;
}

/** The team-mate's main state. */
class FriendPlayerAI : public BaseAI {
public:
    // Tuning (the game's own numbers).
    /** Factor on the running speed with the move-faster shoes. */
    static constexpr float MOVE_FASTER = 1.2f;
    /** Steering turn per call, degrees. */
    static constexpr float ROTATE_SPD = 15.0f;
    /** A ball higher than this above the head, or rising, may call for a jump, m. */
    static constexpr float JUMP_MIN_OVER_HEAD = 0.1f;
    /** Horizontal reach of a jump, m; time window of the ball's arrival, s. */
    static constexpr float JUMP_REACH = 4.0f, JUMP_MIN_T = 0.05f, JUMP_MAX_T = 0.8f;
    /** A touch within this long of the kick, with the ball moved less than LEAVE_DIS, is the kicker's own, s and m. */
    static constexpr float LEAVE_TIME = 0.8f, LEAVE_DIS = 3.0f;
    /** Seconds after which any team-mate (two or more) goes for the ball. */
    static constexpr float LATE_CHASE = 2.2f;
    /** Distance within which an opponent or the keeper makes the chase go for the first high point, m. */
    static constexpr float ENEMEY_NEAR = 2.0f;
    /** The scoring run: goes no further than this behind the ball, m; keeps this far from its target, m. */
    static constexpr float RUN_MAX_BEHIND = 25.0f, RUN_KEEP_DIS = 3.0f;
    /** Stepping out of a ball played through: within this of the ball, this far, m. */
    static constexpr float CLEAR_WAY_DIS = 5.0f;
    /** Turn towards a still ball per frame, degrees. */
    static constexpr float FACE_BALL_TURN = 8.0f;

    float maxSpd = 5;
    float _playerTall = 0;
    float reactTime = 0.2f;
    float reactTimeScale = 1;
    float shootAgainDelay = 0.65f;
    float teammateChaseBallDis = 10;
    float _startTime = 0;
    ChaseBallControler _chaseControler;
    eng::Weak<eng::Object> keeper;
    /** The situation (a copy: the training levels may be made anew while the scene runs). */
    LevelData levelData;
    eng::Vec3 _runTargetPos;
    bool _hitTrigger = false;

    /** Receiving the ball (registered on both lists of every ball trigger of the body). */
    virtual void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);
    virtual void showHitBallEffect();

    /** The first of the body's checks that acts, in order (true when one acted). */
    bool checkNeedJump();
    bool checkNeedChaseBall();
    bool checkNeedRunPosition();
    bool farWayFromTeammates();
    bool isMostNearBallDir() const;
    bool isEnemeyNear() const;
    /** Height of the ball t seconds on (never below 0). */
    float getBallEstimateYPoint(float t) const;
    /** Upward speed to rise dis in t seconds under the jump's pull (at most 0.9 × maxSpd, at least 1.5). */
    float getJumpSpd(float t, float dis) const;
    bool checkCanDribble(TouchPoint touchPoint) const;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    eng::Weak<BasePlayer> _body;
    eng::Weak<PlayerMove> _move;
    eng::Weak<eng::Rigidbody> _rig, _ballRig;
    eng::Weak<Ball> _ballComp;
    std::vector<std::pair<eng::Weak<BallTrigger>, std::pair<int, int>>> _handlers;
    bool _switched = false;
};
