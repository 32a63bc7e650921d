#pragma once
// The answer of a flight prediction, and the ballistic sum that gives it.

#include "engine/math/Vector.h"

/** Where the ball passes a height, when, and how it goes on. */
struct BallDropPoint {
    float reachTime = 0;  ///< seconds from now
    eng::Vec3 pos;        ///< where the ball is then
    eng::Vec3 reachVel;   ///< its velocity just after (bounced when it reaches the ground there)
};

/** Which predicted point a reader wants. */
enum class BallDropPointType : int32_t { FIRST = 0, SECOND = 1, FIRST_HIGH = 2, BOUNCE_HEAD = 3 };

/** Where a ball at nowPos moving at nowVel passes the height y: solves p.y + v.y t + ½ G t² = y
 *  (G signed, upward positive) and fills dp: the later root when useMaxTime, else the earlier;
 *  reachTime 0 when the height is never reached. The horizontal way loses ½ drag t²; reachVel is
 *  the velocity after a bounce there that keeps bounce of the vertical speed, reversed. */
BallDropPoint& dropPointAt(float y, const eng::Vec3& nowPos, const eng::Vec3& nowVel, float gravity, BallDropPoint& dp,
                           bool useMaxTime, float drag = 0.02f, float bounce = 0.75f);
