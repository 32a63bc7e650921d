#pragma once
// The user's player while he has the ball at his feet (or head) until his
// kick is over: he stops the ball in the ball-control pose of the touch
// height, waits for the user's kick, plays the kicking movement that fits the
// touch point and the aim, releases the ball at the movement's contact
// moment, recovers, and hands the body to the state that fits the situation.
// The set-piece and dribbling kickers derive their kick states from it.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"
#include "kickscene/scene/Shoot.h"

#include <string>

/** The kicker's shot. */
class ShootAI : public BaseAI {
public:
    // Release moments and recoveries of the kicking movements, s.
    static constexpr float RELEASE_NORMAL = 0.1f;  ///< most kicks
    static constexpr float RELEASE_CURVE = 0.15f;  ///< a curled low kick ("shoot_free"), a curled heel
    static constexpr float RELEASE_LOW = 0.18f;    ///< the driven low kick ("shoot_low")
    static constexpr float RESUME_SHORT = 0.05f, RESUME_MID = 0.15f, RESUME_BICYCLE = 0.4f;
    /** Seconds after resuming before the hand-over. */
    static constexpr float SWITCH_DELAY = 0.1f;
    /** Power above which a low touch is the driven kick. */
    static constexpr float DRIVEN_POWER = 0.65f;
    /** Touch height at or below which a soft low touch is still the driven kick. */
    static constexpr float DRIVEN_TOUCH_Y = -0.35f;
    /** Side contact from which a low touch is a curled kick. */
    static constexpr float CURVE_TOUCH_X = 0.4f;
    /** Ball height up to which a middle or low touch may be a heel kick, m. */
    static constexpr float HEEL_MAX_HEIGHT = 0.65f;
    /** Least angle between the arrival direction and the aim for a heel kick, degrees. */
    static constexpr float HEEL_MIN_ANGLE = 150.0f;
    /** Aim · direction to the ball below which a header is a bicycle kick. */
    static constexpr float BICYCLE_DOT = -0.5f;
    /** Speed of the jog on after a driven kick, m/s, and the share of the turn back to the arrival direction. */
    static constexpr float JOG_SPEED = 1.0f, JOG_TURN_BACK = 0.2f;
    /** Distance from the kicker's axis a launched ball must pass at, without a capsule to measure, m. */
    static constexpr float KICKER_CLEARANCE = 0.41f;

    bool isRunning = true;
    TouchPoint touchPoint = TouchPoint::LOW;
    bool needSetBallPos = true;
    eng::Quat _orgRotation;
    eng::Vec3 startForward;
    bool _shooting = false;
    std::string _shootAniName;
    bool _stateResumed = false;
    bool _destroyed = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    virtual void goShootState();
    /** Puts the ball at the hold point of the touch's ball-control pose (height kept). */
    virtual void setBallPos();
    /** Starts the kick (the user's aim is already in the session). */
    virtual void shoot();
    virtual float getShootTime() const;
    virtual bool isCurveShoot() const;
    virtual bool needHeelShoot() const;
    virtual float getResumeTime() const;
    virtual void resumeState();
    virtual std::string getShootAniName() const;
    virtual float getShootAniScaleX() const;
    /** The kind of kick of a kicking clip. */
    static SHOOT_TYPE shootTypeOf(const std::string& clip);

    void realShoot();
    /** The ball stops on the body: kinematic, still, its collider off. */
    void holdBall();
    /** The kicker's own body never stands in his kick's way: a ball whose launch along the aim
     *  would pass through him (a heel kick, a ball turned behind him) starts on his aim side. */
    void clearKickersBody();
    void getup();
    void switchAI();

protected:
    void showShootAni();
    void onShootAniEnd();

private:
    eng::Routine turnRecovery();
    eng::Routine heelRecovery();
    /** The body's turn at the end of a kicking clip (its last pose), mirrored with the clip. */
    float clipEndYaw() const;
    bool _handedOver = false;
    bool _kickStarted = false;
};

/** The kicker after a penalty or a free kick: waits for the outcome, then celebrates or despairs. */
class PenaltyShootedAI : public BaseAI {
public:
    int loseFrame = 0;  ///< not used
    /** A ray along the ball's velocity misses the danger zone, something was hit, and the ball lies in front of the
     * goal. */
    bool isLose() const;
    void update() override;
};

/** The lift of a bicycle kick: up at 5 m/s, then down until the body lands. */
class DaoGuaHelper : public eng::Component {
public:
    static constexpr float LIFT_SPEED = 5.0f, START_HEIGHT = 0.1f;
    static constexpr float MIN_AIR_SECONDS = 0.25f, FALL_PER_STEP = 0.2f;
    float _startTime = 0;
    void start() override;
    void fixedUpdate() override;
};
