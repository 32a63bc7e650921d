/*
 * Computes each easing curve as a closed formula of p, with no state and no clamping, so callers
 * keep p in range. An Out curve is its In curve turned half round, 1 - in(1 - p), and an InOut
 * curve plays In at half size up to p = 0.5, then Out at half size, meeting at 0.5. The elastic
 * and back families leave 0..1 on the way; the others stay inside it.
 */
#include "engine/math/Easing.h"

#include <cmath>

namespace eng::easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
}  // namespace

float linear(float p) {
    return p;
}
float quadraticIn(float p) {
    return p * p;
}
float quadraticOut(float p) {
    return -(p * (p - 2));
}
float quadraticInOut(float p) {
    return p < 0.5f ? 2 * p * p : (-2 * p * p) + (4 * p) - 1;
}
float cubicIn(float p) {
    return p * p * p;
}
float cubicOut(float p) {
    float f = p - 1;
    return f * f * f + 1;
}
float cubicInOut(float p) {
    if (p < 0.5f) return 4 * p * p * p;
    float f = (2 * p) - 2;
    return 0.5f * f * f * f + 1;
}
float quarticIn(float p) {
    return p * p * p * p;
}
float quarticOut(float p) {
    // With f = p - 1 the fourth power would be positive, so one factor is written 1 - p to get 1 -
    // (1 - p)^4.
    float f = p - 1;
    return f * f * f * (1 - p) + 1;
}
float quarticInOut(float p) {
    if (p < 0.5f) return 8 * p * p * p * p;
    float f = p - 1;
    return -8 * f * f * f * f + 1;
}
float quinticIn(float p) {
    return p * p * p * p * p;
}
float quinticOut(float p) {
    float f = p - 1;
    return f * f * f * f * f + 1;
}
float quinticInOut(float p) {
    if (p < 0.5f) return 16 * p * p * p * p * p;
    float f = (2 * p) - 2;
    return 0.5f * f * f * f * f * f + 1;
}
float sineIn(float p) {
    return std::sin((p - 1) * kHalfPi) + 1;
}
float sineOut(float p) {
    return std::sin(p * kHalfPi);
}
float sineInOut(float p) {
    return 0.5f * (1 - std::cos(p * kPi));
}
float circularIn(float p) {
    // p above 1 makes the root's argument negative and the result NaN.
    return 1 - std::sqrt(1 - (p * p));
}
float circularOut(float p) {
    return std::sqrt((2 - p) * p);
}
float circularInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * (p * p)));
    return 0.5f * (std::sqrt(-((2 * p) - 3) * ((2 * p) - 1)) + 1);
}
float exponentialIn(float p) {
    // The power never reaches 0: at p = 0 it would give 2^-10, about 0.001, so the end point is
    // returned exactly.
    return p == 0.0f ? p : std::pow(2.0f, 10 * (p - 1));
}
float exponentialOut(float p) {
    return p == 1.0f ? p : 1 - std::pow(2.0f, -10 * p);
}
float exponentialInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * std::pow(2.0f, (20 * p) - 10);
    return -0.5f * std::pow(2.0f, (-20 * p) + 10) + 1;
}
float elasticIn(float p) {
    // The sine makes 3.25 turns over the range and ends at 1, while the power grows its swing from
    // about 0.001 to full size.
    return std::sin(13 * kHalfPi * p) * std::pow(2.0f, 10 * (p - 1));
}
float elasticOut(float p) {
    return std::sin(-13 * kHalfPi * (p + 1)) * std::pow(2.0f, -10 * p) + 1;
}
float elasticInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(13 * kHalfPi * (2 * p)) * std::pow(2.0f, 10 * ((2 * p) - 1));
    return 0.5f * (std::sin(-13 * kHalfPi * ((2 * p - 1) + 1)) * std::pow(2.0f, -10 * (2 * p - 1)) + 2);
}
float backIn(float p) {
    return p * p * p - p * std::sin(p * kPi);
}
float backOut(float p) {
    float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * kPi));
}
float backInOut(float p) {
    if (p < 0.5f) {
        float f = 2 * p;
        return 0.5f * (f * f * f - f * std::sin(f * kPi));
    }
    float f = 1 - (2 * p - 1);
    return 0.5f * (1 - (f * f * f - f * std::sin(f * kPi))) + 0.5f;
}
float bounceOut(float p) {
    // Four parabolas joined where the curve touches 1, at 4/11, 8/11 and 9/10. The second dips to
    // 0.7 at p = 6/11. Changing one coefficient breaks the joins.
    if (p < 4 / 11.0f) return (121 * p * p) / 16.0f;
    if (p < 8 / 11.0f) return (363 / 40.0f * p * p) - (99 / 10.0f * p) + 17 / 5.0f;
    if (p < 9 / 10.0f) return (4356 / 361.0f * p * p) - (35442 / 1805.0f * p) + 16061 / 1805.0f;
    return (54 / 5.0f * p * p) - (513 / 25.0f * p) + 268 / 25.0f;
}
float bounceIn(float p) {
    return 1 - bounceOut(1 - p);
}
float bounceInOut(float p) {
    if (p < 0.5f) return 0.5f * bounceIn(p * 2);
    return 0.5f * bounceOut(p * 2 - 1) + 0.5f;
}

float backInOvershoot(float p, float s) {
    // Negative while p < s / (s + 1), about 0.63 for the default s, with the lowest point near
    // -0.1 at p = 0.42. s = 0 gives plain cubicIn.
    return p * p * ((s + 1) * p - s);
}
float backOutOvershoot(float p, float s) {
    float f = p - 1;
    return f * f * ((s + 1) * f + s) + 1;
}
float backInOutOvershoot(float p, float s) {
    // Each half is drawn at half height, so s is enlarged to keep the dip near 0.1 for the
    // default: 1.70158 becomes about 2.595.
    s *= 1.525f;
    float f = p * 2;
    if (f < 1) return 0.5f * (f * f * ((s + 1) * f - s));
    f -= 2;
    return 0.5f * (f * f * ((s + 1) * f + s) + 2);
}

}  // namespace eng::easing
