#pragma once
// A team-mate on a pass level, waiting for the user's pass. He stands frozen
// while the user aims, then chases the ball in flight, jumps for a ball that
// will pass just over his head, and takes the ball when it touches one of his
// ball triggers: the flagged pass target controls it and wins the attempt;
// any other team-mate becomes the kicker so that the user plays on from him.
// The passer himself also ends here after his kick.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "ai/scene/ChaseBallControler.h"
#include "kickscene/TouchPoint.h"

#include <utility>
#include <vector>

class Ball;
class BallTrigger;
class BasePlayer;
class PlayerMove;
namespace eng {
class Rigidbody;
}

/** The pass receiver. */
class GetPassBallAI : public BaseAI {
public:
    /** Chase speed factor with the faster-running shoes. */
    static constexpr float SHOES_SPEED_FACTOR = 1.15f;
    /** Turning speed of the body's steering while receiving, as PlayerMove::rotateSpd. */
    static constexpr float ROTATE_SPD = 15;
    /** Touches this soon after the first frame are ignored, s. */
    static constexpr float IGNORE_TOUCH_TIME = 0.1f;
    /** The target rests this long after his ball control, s. */
    static constexpr float REST_AFTER_CONTROL = 0.15f;
    /** Standing turn towards the ball per frame, degrees; below this squared speed, m²/s². */
    static constexpr float LOOK_TURN = 4, LOOK_SQR_SPEED = 0.1f;
    /** Jump checks: furthest ball (horizontally), m; closest pass over the head and highest, m;
     *  arrival window, s; widest approach angle, degrees. */
    static constexpr float JUMP_REACH = 4, JUMP_MIN_OVER = 0.15f, JUMP_MAX_OVER = 1.5f, JUMP_MAX_H = 2;
    static constexpr float JUMP_MIN_T = 0.05f, JUMP_MAX_T = 0.8f, JUMP_MAX_ANGLE = 15;
    /** Ball drop of the jump formula, m/s² ÷ 2; smallest take-off speed, m/s; share of maxSpd that
     *  caps it; horizontal speed kept at take-off. */
    static constexpr float JUMP_DROP = 5.5f, JUMP_MIN_SPD = 1.5f, JUMP_MAX_SPD_SHARE = 0.8f, JUMP_KEEP_H = 0.95f;
    /** The target's nudge of the controlled ball: speed = clamp((NUDGE_TOP − ball height) × NUDGE_SLOPE,
     *  NUDGE_MIN, NUDGE_MAX), m and m/s; share of its vertical speed kept; body speed kept. */
    static constexpr float NUDGE_TOP = 3, NUDGE_SLOPE = 0.5f, NUDGE_MIN = 1, NUDGE_MAX = 2.5f;
    static constexpr float NUDGE_KEEP_VY = 0.1f, CONTROL_KEEP_SPEED = 0.25f;
    /** Seconds the ball-control flash stays. */
    static constexpr float EFFECT_SECONDS = 1.2f;

    eng::Weak<eng::Rigidbody> _rig;
    /** Chase speed, m/s. */
    float maxSpd = 5;
    /** Height of the body's collider, m. */
    float _playerTall = 2;
    /** Time after the first frame before the body acts, s. */
    float reactTime = 0.35f;
    float _startTime = 0;
    eng::Weak<Ball> ballCom;
    eng::Weak<BasePlayer> player;
    eng::Weak<eng::Rigidbody> _ballRig;
    /** Chase radius around the body, m (6 from the first frame). */
    float range = 7;
    eng::Weak<PlayerMove> moveComp;
    eng::Vec3 _startPos;
    bool isTargetPlayer = false;
    bool _paused = false;
    eng::Vec3 _lastVel;
    /** The ball has been taken; later touches are ignored. */
    bool _hitTrigger = false;
    /** Game time of this body's ball control as the target (0: none). */
    float _stopBallTime = 0;

    virtual bool checkNeedRunPosition() { return false; }
    /** True while less than reactTime has passed since the first frame. */
    virtual bool checkIsReact();
    virtual void moveToBallDropPos();
    virtual void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);
    virtual void showHitBallEffect();

    /** The ball's height after t seconds (never below 0), m. */
    float getBallEstimateYPoint(float t) const;
    /** Take-off speed for a jump of dis metres in t seconds, m/s. */
    float getJumpSpd(float t, float dis) const;
    /** Far from his start and from the ball: he rests on the layer that only meets the ground. */
    bool checkIsOutOfRange();
    /** Jumps for a ball about to pass just over his head; true when he took off. */
    bool checkNeedJump();

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /** Frozen while the user aims; true while it holds the body. */
    bool checkPause();
    ChaseBallControler _chaseBallControler;
    std::vector<std::pair<eng::Weak<BallTrigger>, int>> _handlers;
    bool _switched = false;
};
