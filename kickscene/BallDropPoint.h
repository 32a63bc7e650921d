#pragma once
// The answer of a flight prediction.

#include "engine/math/Vector.h"

/** Where the ball passes a height, when, and how it goes on. */
struct BallDropPoint {
    float reachTime = 0;  ///< seconds from now
    eng::Vec3 pos;        ///< where the ball is then
    eng::Vec3 reachVel;   ///< its velocity just after (bounced when it reaches the ground there)
};

/** Which predicted point a reader wants. */
enum class BallDropPointType : int32_t { FIRST = 0, SECOND = 1, FIRST_HIGH = 2, BOUNCE_HEAD = 3 };
