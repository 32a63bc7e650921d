#pragma once
// The keeper meets the ball: below his catch strength he catches it (the
// attempt is lost unless already won) and holds it until the scene ends;
// above it, or for a super-power kick, a shoe buff or a paused shot, he
// parries, the ball pops up and goes on, and he recovers to the chain.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"

#include <string>

/** What the catch rule reads. */
struct CatchFacts {
    float ballSpd = 0;     ///< m/s
    eng::Vec3 ballVelDir;  ///< unit direction of the ball's velocity
    float spinY = 0;       ///< ball's angular velocity about the vertical, rad/s
    TouchPoint holdPoint = TouchPoint::MIDDLE;
    float holdBallSpd = 20;  ///< catch strength before the scaling, m/s
    bool superPower = false;
    bool shotUnderWay = true;
    bool matchSession = false, keeperLoseBuffWorked = false, keeperLoseBallShoes = false;
};

/** The catch rule's answer. */
struct CatchResult {
    bool canHold = true;
    float strength = 0;  ///< scaled catch strength
    float ballSpd = 0;   ///< speed that counted (0 for a steeply falling ball)
    bool buffWorked = false;
};

/** The keeper holding (or spilling) the ball. */
class KeeperHoldBallAI : public BaseAI {
public:
    /** Unit-velocity dot with down above which a falling ball counts as still. */
    static constexpr float STEEP_DROP_DOT = 0.75f;
    /** Shoe id whose buff makes the keeper spill. */
    static constexpr int KEEPER_LOSE_SHOE = 7;

    bool _canHold = true;
    TouchPoint holdPoint = TouchPoint::MIDDLE;
    float _ballSpd = 0;
    float holdBallSpd = 20;
    float _startTime = 0;
    bool _saved = false;
    eng::Vec3 _savedVel, _savedAngleVel;
    bool _isFlyDown = false;

    /** The catch-or-parry rule. */
    static CatchResult decide(const CatchFacts& f);
    bool isCompleteDown() const;
    void holdBall();
    void pickLowAni();
    void pickMiddleAni();
    void pickHighAni();
    void pickTopAni();
    void saveCurrentState();
    void reset();
    void onFinish();

    void awake() override;
    void start() override;
    void update() override;

private:
    void pick(const std::string& clip, bool thenMiddle, bool always);
};
