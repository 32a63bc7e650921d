#pragma once
// Scalar helpers used all over the game: clamps, interpolation, angles.
// Angles are degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>

namespace eng {

/** Scalar maths with the conventions the game code is written against. */
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = INFINITY;

    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /** Where v lies between a and b, clamped to 0..1; 0 when a equals b. */
    static float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
    static float moveTowards(float cur, float target, float maxDelta) {
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + (target > cur ? maxDelta : -maxDelta);
    }
    /** 1 for zero and positive values, -1 for negative ones. */
    static float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static bool approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    /** Shortest signed difference between two angles, in -180..180. */
    static float deltaAngle(float current, float target) {
        float d = repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float moveTowardsAngle(float cur, float target, float maxDelta) {
        float d = deltaAngle(cur, target);
        if (-maxDelta < d && d < maxDelta) return target;
        return moveTowards(cur, cur + d, maxDelta);
    }
    static float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /** Critically damped spring towards target (game-programming-gems form). */
    static float smoothDamp(float cur, float target, float& velocity, float smoothTime, float dt,
                            float maxSpeed = Infinity) {
        smoothTime = std::max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * dt;
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = cur - target;
        float orig = target;
        float maxChange = maxSpeed * smoothTime;
        change = clamp(change, -maxChange, maxChange);
        target = cur - change;
        float temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * e;
        float out = target + (change + temp) * e;
        if ((orig - cur > 0.0f) == (out > orig)) {
            out = orig;
            velocity = dt > 0.0f ? (out - orig) / dt : 0.0f;
        }
        return out;
    }
    static int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int floorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    /** Rounds half to even, as the game's money and figure rules expect. */
    static double roundHalfEven(double v) {
        double r = std::round(v);
        if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
        return r;
    }
    static bool isFinite(float v) { return std::isfinite(v); }
};

}  // namespace eng
