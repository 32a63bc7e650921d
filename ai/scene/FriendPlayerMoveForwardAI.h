#pragma once
// A team-mate's forward run on an open-play level: he starts a second's run
// behind his place, freezes while the user aims, and runs on towards the
// goal once the kick is under way, handing over to his main state (or the
// pass receiver) when the run is done.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

/** The forward run before and during the kick. */
class FriendPlayerMoveForwardAI : public BaseAI {
public:
    /** Share of the body's top speed the run goes at. */
    static constexpr float SPEED_SHARE = 0.8f;
    /** The run is turned this far off the goal's direction, degrees (towards the side away from the ball). */
    static constexpr float MIN_TURN = 5.0f, MAX_TURN = 25.0f;
    /** The run ends this far from the goal line, m; or within this of the ball for the nearest team-mate, m. */
    static constexpr float STOP_BEFORE_GOAL = 8.0f, NEAR_BALL = 7.0f;
    /** Viewport x outside which the start point is off screen. */
    static constexpr float VIEW_EDGE_LOW = 0.01f, VIEW_EDGE_HIGH = 0.99f;

    /** The team-mate's place as view ratios (set by the placing; not read here). */
    eng::Vec3 posRatio;
    float _moveSpd = 5;
    eng::Vec3 _moveDir;
    bool isCornorCam = false;

    /** The run's direction: towards the goal, turned a little to the side he stands on. */
    eng::Vec3 getMoveDir() const;
    /** The pass receiver on pass levels, else the main state without a reaction delay. */
    void resetAI();

    void start() override;
    void lateUpdate() override;

private:
    bool _done = false;
};
