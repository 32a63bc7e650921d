#pragma once
// The kicker of a ball at his feet (neither a set piece nor a ball played
// in): he dribbles the ball in from 4 m behind it on its outer side, then
// waits for the user's kick, with heel, curl and kicking-clip rules of his
// own, and after a kick other than a heel kick runs on after the ball.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "ai/scene/ShootAI.h"
#include "kickscene/Randomor.h"

#include <optional>

/** The kicker with the ball at his feet. */
class DribbleKickAI : public ShootAI {
public:
    /** Distances behind the ball of the run-in's end and start, m. */
    static constexpr float TARGET_BEHIND = 0.65f, START_BEHIND = 4.0f;
    /** The run-in comes from 45 ± this many degrees off straight back, on the ball's outer side. */
    static constexpr float SIDE_TURN = 45, TURN_SPREAD = 38;
    /** A run-in start closer than this to a touch line comes from straight behind, m. */
    static constexpr float TOUCH_LINE_MARGIN = 0.2f;
    /** Highest start of the carried ball, m. */
    static constexpr float BALL_START_HEIGHT = 0.7f;
    /** Least side contact and power of a curled kick. */
    static constexpr float CURVE_TOUCH_X = 0.4f, CURVE_POWER = 0.3f;
    /** Speed of the run on after the kick, m/s. */
    static constexpr float FOLLOW_SPEED = 3.0f;

    std::optional<Randomor> randomer;
    /** Run-in time, s. */
    float duration = 0.9f;
    eng::Weak<eng::Object> fakeBall;
    eng::Vec3 _startPos, _targetPos;

    void start() override;
    void setBallPos() override {}
    void shoot() override;
    bool isCurveShoot() const override;
    bool needHeelShoot() const override;
    std::string getShootAniName() const override;
    void onDestroy() override { ShootAI::onDestroy(); }

    void initPlayerPos();
    void initFakeBall();

private:
    eng::Routine runIn();
    bool _kicked = false;
};
