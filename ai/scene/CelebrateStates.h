#pragma once
// The career scorer's celebrations: the run with arms out and the knee slide
// (a tap on him while he runs knocks him over), and the jump with a half turn
// of the special celebration item.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

/** The point a scorer runs to: on the goal's centre line up to 50 m out after a corner; otherwise
 *  well to one side, 30 m further towards the goal when he is more than 15 m from it, else 30 m
 *  back (10 m more back when that point is within 6 m of him). y is 0. */
eng::Vec3 chooseCelebratePoint(const eng::Vec3& player, const eng::Vec3& goal, bool cornerCamera);

/** The scorer's run and knee slide. */
class CelebrateAI : public BaseAI {
public:
    /** Running speed towards the point, m/s. */
    static constexpr float RUN_SPEED = 5;
    /** Longest run before the slide, s; squared distance to the point at which he slides, m². */
    static constexpr float RUN_SECONDS = 1.8f, SLIDE_SQR_DIS = 8;
    /** Dynamic friction of his collider while sliding, and after a knock-over. */
    static constexpr float SLIDE_FRICTION = 0.1f, FALL_FRICTION = 0.2f;
    /** Knock-over: push forward and up, N·s; torque about his own x axis, N·m·s; lift, m. */
    static constexpr float PUSH_FORWARD = 10, PUSH_UP = 10, PUSH_TORQUE = 130, LIFT = 0.1f;

    /** Game time at which the celebration started. */
    float celebrateTime = 0;
    eng::Vec3 celebratePos;
    /** Still running towards the point. */
    bool _canMove = true;
    bool _isSlide = false;

    void goalRun();
    void slide();
    /** A tap on him knocks him over (once per collider of his the tap's ray crosses). */
    void checkTap();
    /** Times he has been knocked over. */
    int knockedOver() const { return _knocks; }

    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void knockOver();
    int _knocks = 0;
};

/** The special celebration: a short run, a jump with a half turn ("cele1"), the landing pose. */
class CeleAI1 : public BaseAI {
public:
    /** Running speed, m/s; longest run, s; squared distance to the point at which he jumps, m². */
    static constexpr float RUN_SPEED = 5, RUN_SECONDS = 0.65f, JUMP_SQR_DIS = 8;
    /** Take-off speed, m/s; share of the horizontal speed kept; lift, m; the half turn's time, s. */
    static constexpr float JUMP_SPEED = 4.99f, KEEP_H = 0.3f, LIFT = 0.1f, TURN_SECONDS = 0.35f;
    /** Time after the jump before a landing counts, s. */
    static constexpr float LAND_AFTER = 0.1f;

    float _startTime = 0;
    eng::Vec3 celebratePos;
    float celebrateTime = 0;
    bool _jumping = false;
    bool _done = false;

    void goalRun();
    void jump();

    void start() override;
    void update() override;
};
