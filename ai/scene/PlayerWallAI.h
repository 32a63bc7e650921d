#pragma once
// The opponents of a free kick before they join open play: the figures of the
// wall (they jump, duck or stand when the kick comes, and one hit in the face
// by a ball that bounces back shows the pain), the duck under the ball, the
// sudden turn towards a dribbler, and the defender at a post.

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"

#include <utility>
#include <vector>

class BallTrigger;

/** A figure of a free-kick wall. */
class PlayerWallAI : public BaseAI {
public:
    /** Reaction delay after the kick, s. */
    static constexpr float MIN_DELAY = 0.05f, MAX_DELAY = 0.15f;
    /** Chance of a jump, its upward speed (m/s) and the chance of a turn in the air (up to 15 rad/s). */
    static constexpr float JUMP_CHANCE = 0.5f, MIN_JUMP = 2.5f, MAX_JUMP = 4.5f, SPIN_CHANCE = 0.5f, MAX_SPIN = 15.0f;
    /** Seconds after the jump decision before he may hand over (on the ground), and the extra random wait. */
    static constexpr float SETTLE_SECONDS = 0.3f, MIN_HANDOVER = 0.1f, MAX_HANDOVER = 0.5f;
    /** A ball within this of 1.1 m above the feet is at face height, m. */
    static constexpr float FACE_HEIGHT = 1.1f, FACE_BAND = 0.3f;
    /** Least cosine between the figure's facing and the ball's side of him for the pain. */
    static constexpr float FACING_COS = 0.5f;
    /** Radius and height of the figure's wall collider (head and shoulders), m. */
    static constexpr float WALL_SPHERE_RADIUS = 0.32f, WALL_SPHERE_HEIGHT = 1.5f;

    bool avoidBall = false;
    float _delay = 0;
    float _delayStartTime = 0;
    bool _jumped = false;
    bool _ready = false;
    float _startTime = 0;
    bool _aiChange = false;
    bool _hitBall = false;

    void goTarget();
    void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);
    void setPainAI();
    /** The pain test of a touch: the ball at face height, in front of the figure. */
    bool isFaceHit() const;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    std::vector<std::pair<eng::Weak<BallTrigger>, int>> _handlers;
};

/** The wall figure hit in the face: 2 s of pain, then open play. */
class PainAI : public BaseAI {
public:
    static constexpr float SECONDS = 2.0f;
    void reset();
    void start() override;
};

/** Ducks out of the ball's way for 0.5 to 0.8 s (collider off), then open play. */
class AvoidBallAI : public BaseAI {
public:
    float _startTime = 0;
    float duration = 1;
    void reset();
    void start() override;
    void update() override;

private:
    int _frames = 0;
    bool _reset = false;
};

/** Turns sharply towards the ball, then open play without delay. */
class SuddenRotateAI : public BaseAI {
public:
    eng::Vec3 newDir;  ///< not read
    void reset();
    void start() override;
    void update() override;

private:
    bool _resetting = false;
};

/** The defender at a post at corners: turns with the ball and joins play after reactTime or when the ball comes near.
 */
class PlayerStandNearPostAI : public BaseAI {
public:
    /** Turn speed towards the ball, degrees per frame; the ball's distance that makes him react, m. */
    static constexpr float TURN = 4.0f, REACT_DIS = 6.0f;
    eng::Weak<eng::Object> _myTrams, _ballTrans;
    float passedTime = 0;
    float reactTime = 1.5f;
    bool checkIsGamePaused() const;
    bool checkIsGameEnd();
    bool checkNeedResetAI();
    void start() override;
    void update() override;

private:
    bool _switched = false;
};
