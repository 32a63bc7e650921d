#pragma once
// Shared pieces of the title screen's painters (StartArt.cpp, StadiumArt.cpp,
// EmblemArt.cpp): colour helpers and the pictures each file paints.

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

#include "core/ui/start/Painter.h"

#include <cstdint>
#include <memory>

namespace startart {

using eng::Color;
using eng::ui::Sprite;

inline constexpr float kPi = 3.14159265358979f;

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float smooth(float a, float b, float v) {
    float t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}
/** Colour blends: between two colours, scaled (alpha kept), and with light added. */
inline Color mix(const Color& a, const Color& b, float t) {
    return Color::lerp(a, b, t);
}
inline Color scaled(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}
inline Color plus(const Color& c, const Color& l, float k) {
    return Color(c.r + l.r * k, c.g + l.g * k, c.b + l.b * k, c.a);
}

/** A stable hash of a cell, 0..1 (the art must not depend on the game's random seed). */
inline float hash01(int x, int y, int salt) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

/** A painted picture as a sprite of the whole texture. */
inline std::shared_ptr<Sprite> spriteOf(const Painter& p, const char* name, float pixelsPerUnit = 1) {
    return Sprite::fromTexture(p.toTexture(name), {}, pixelsPerUnit);
}

/** The floodlit stadium backdrop (StadiumArt.cpp). */
std::shared_ptr<Sprite> makeBackdrop();
/** The ball emblem and the light burst (EmblemArt.cpp). */
std::shared_ptr<Sprite> makeEmblem();
std::shared_ptr<Sprite> makeLightRays();

}  // namespace startart
