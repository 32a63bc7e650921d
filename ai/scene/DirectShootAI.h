#pragma once
// The kicker who meets a ball played in where he stands and strikes it first
// time: he waits half a metre behind the ball's spot, turned towards where
// the ball comes from, and takes it after the level's approach time.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"

/** The first-time strike of a ball played in. */
class DirectShootAI : public BaseAI {
public:
    /** The kicker stands this far behind the ball's spot, m. */
    static constexpr float STAND_BEHIND = 0.5f;
    /** Turn rate towards the incoming ball (blend weight per second). */
    static constexpr float TURN_RATE = 10.0f;

    float _startTime = 0;
    float ballComeTime = 0;
    eng::Vec3 playerDir;
    bool _shooting = false;

    /** LOW under a quarter of his height, MIDDLE under half, else HIGH (never TOP). */
    TouchPoint getTouchPoint() const;

    void start() override;
    void update() override;

private:
    void torwarsBall();
    void onHitBall();
};
