/*
 * Draws come from a 64-bit state that next() advances by a multiply and an add. The same seed and
 * order of calls give the same numbers, so an added or dropped draw shifts those after it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {

void Rng::reseed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed ^ 0x9E3779B97F4A7C15ULL;
    next();
}

uint32_t Rng::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Rng::value() {
    // 24 bits over [0, 2^24] so both 0 and 1 can come out.
    uint32_t v = next() % (1u << 24 | 1u);
    return static_cast<float>(v) / static_cast<float>(1u << 24);
}

int Rng::range(int a, int b) {
    // An empty range takes no draw. range(3, 7) has span 4 and gives 3 to 6.
    if (b <= a) return a;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    return a + static_cast<int>(next() % span);
}

Rng& Random::gen() {
    static Rng r(12345);
    return r;
}

Rng& Random::cosmetic() {
    static Rng r(424242);
    return r;
}

Vec2 Random::insideUnitCircle() {
    float a = range(0.0f, 2.0f * Mathf::PI);
    // The root spreads points evenly over the area: a value of 0.25 gives radius 0.5.
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

Vec3 Random::onUnitSphere() {
    float z = range(-1.0f, 1.0f);
    float a = range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vec3 Random::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

}  // namespace eng
