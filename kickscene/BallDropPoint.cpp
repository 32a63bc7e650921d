/*
 * Solves a quadratic for when a ball crosses a height, then derives position and bounced velocity
 * from that time.
 */
#include "kickscene/BallDropPoint.h"

#include <algorithm>
#include <cmath>

BallDropPoint& dropPointAt(float y, const eng::Vec3& p, const eng::Vec3& v, float G, BallDropPoint& dp, bool useMaxTime,
                           float drag, float bounce) {
    float t = 0;
    // Discriminant of G t² + 2 v.y t + 2 (p.y - y) = 0. A drop from 5 to 0 at rest with G = -10
    // gives D = 400, roots -1 and 1.
    float D = (2 * v.y) * (2 * v.y) - 4 * G * 2 * (p.y - y);
    if (G == 0) {
        t = v.y != 0 ? (y - p.y) / v.y : 0;  // no gravity: a straight line (never met: 0)
        if (t < 0) t = 0;
    } else if (D < 0) {
        t = 0;
    } else if (D == 0) {
        t = -v.y / G;
    } else {
        float sq = std::sqrt(D);
        float t1 = (sq - 2 * v.y) / (2 * G);
        float t2 = (-2 * v.y - sq) / (2 * G);
        t = useMaxTime ? std::max(t1, t2) : std::min(t1, t2);
    }
    eng::Vec3 h(v.x, 0, v.z);
    h = h.sqrMagnitude() > 1e-12f ? h.normalized() : eng::Vec3();
    dp.pos = eng::Vec3(p.x + v.x * t, y, p.z + v.z * t) - h * (0.5f * drag * t * t);
    dp.reachTime = t;
    dp.reachVel = eng::Vec3(v.x, -bounce * (v.y + G * t), v.z);
    return dp;
}
