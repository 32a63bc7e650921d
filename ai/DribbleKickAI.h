#pragma once
// The kicker of a ball at his feet (neither a set piece nor a ball played in).
// This is the form the placing needs: he stands behind the ball facing the
// goal and kicks from there; the dribble up to the ball in hops comes with the
// dribbling states.

#include "ai/ShootAI.h"

/** The kicker with the ball at his feet. */
class DribbleKickAI : public ShootAI {
public:
    /** Distance behind the ball on the line from the goal through it, m. */
    static constexpr float STAND_BEHIND = 0.6f;
    /** Run-in time of the dribble, s. */
    float duration = 0.9f;

    void start() override;
    void setBallPos() override {}
};
