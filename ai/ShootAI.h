#pragma once
// The user's kicker while he holds the ball: when the kick is prepared his
// kicking movement plays and its contact moment releases the launch with
// the kind of kick the movement stands for. This is the least form the kick
// needs; the run-up, the set-piece and dribbling kickers derive from it.

#include "ai/BaseAI.h"
#include "kickscene/Shoot.h"
#include "kickscene/TouchPoint.h"

/** The user's kicker's shot. */
class ShootAI : public BaseAI {
public:
    /** Seconds from the start of the kicking movement to its contact with the ball. */
    static constexpr float CONTACT_DELAY = 0.15f;

    /** The kicker runs up before the kick. */
    bool isRunning = true;
    /** The kicker puts the ball at his foot on his first frame. */
    bool needSetBallPos = true;
    /** Where the ball meets the kicker. */
    TouchPoint touchPoint = TouchPoint::LOW;

    /** Starts the kicking movement; its contact moment calls Shoot::realShoot. */
    virtual void shoot();
    /** The kind of kick of the movement played: a header for a ball met above the shoulders. */
    virtual SHOOT_TYPE shootType() const;
    /** The movement's clip. */
    virtual std::string getShootAniName() const;

protected:
    bool _kicked = false;
};
