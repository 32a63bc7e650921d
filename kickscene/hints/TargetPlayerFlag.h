#pragma once
// Marks the team-mate who stands for the user's player (the pass receiver or
// the shooter); the outcome rules credit the user's goal or assist by it.

#include "engine/core/Component.h"

/** A flag without behaviour. */
class TargetPlayerFlag : public eng::Component {
public:
    /** The flagged team-mate has played the ball. */
    bool hitBall = false;
};
