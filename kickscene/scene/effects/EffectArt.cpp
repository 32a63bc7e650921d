/*
 * Paints the textures of the win effects in code and keeps them for the life of the program.
 * Letters are cached by character and colours: their glyph coverage is copied from the font atlas
 * by the caller, then rimmed and coloured on another thread. The crowd's two frames are shaded
 * from one list of fans, also off the main thread. The letter cache has no lock, so letter belongs
 * on the main thread like the font it reads.
 */
#include "kickscene/scene/effects/EffectArt.h"

#include "engine/core/Random.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include "kickscene/scene/art/Shade.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

using eng::Color;
using eng::Vec2;

namespace {

/** The atlas page a glyph lives on, as a shared texture. */
std::shared_ptr<eng::Texture> pageOf(const eng::Glyph& g) {
    // The glyph holds only a plain pointer to its page; matching it against the font's list gives
    // a shared owner, or null when no page matches.
    for (const auto& p : eng::Font::atlasPages())
        if (p.get() == g.atlas) return p;
    return nullptr;
}

/** A letter's picture from its coverage (W × H, the rim's room around the glyph), rows bottom first. */
std::shared_ptr<eng::Texture> paintLetter(const std::vector<float>& cover, int W, int H, Color top, Color bottom) {
    // The rim: the most ink within about RIM_PX, an octagon made of a square and a cross of
    // running maxima (separable, so cheap).
    constexpr int RIM_PX = EffectArt::RIM_PX;
    // Largest value within r pixels along one axis. Neighbours outside the picture are skipped, so
    // they count as no ink.
    auto runMax = [&](const std::vector<float>& src, int r, bool horizontal) {
        std::vector<float> out(src.size(), 0.0f);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                float m = 0;
                for (int d = -r; d <= r; ++d) {
                    int xx = horizontal ? x + d : x, yy = horizontal ? y : y + d;
                    if (xx >= 0 && yy >= 0 && xx < W && yy < H) m = std::max(m, src[static_cast<size_t>(yy * W + xx)]);
                }
                out[static_cast<size_t>(y * W + x)] = m;
            }
        return out;
    };
    // 0.71 is about 1/√2, which puts the square's corners at the rim's distance: a rim of 10 would
    // give 7, with corners 9.9 away.
    const int diag = static_cast<int>(std::lround(RIM_PX * 0.71f));
    const std::vector<float> square = runMax(runMax(cover, diag, true), diag, false);
    const std::vector<float> across = runMax(cover, RIM_PX, true), down = runMax(cover, RIM_PX, false);
    auto t = std::make_shared<eng::Texture>(W, H);
    const Color rim = Color::hex(0x0b1826);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(y * W + x);
            const float r = std::max({square[i], across[i], down[i]});
            const float ink = cover[i];
            const float v = static_cast<float>(y) / static_cast<float>(std::max(1, H - 1));  // 0 bottom .. 1 top
            Color fill = Color::lerp(bottom, top, v);
            if (v > 0.55f) fill = Color::lerp(fill, Color::white(), 0.18f);  // a gloss on the upper half
            // The factor 1.4 hardens the rim's soft edge: coverage 0.5 gives alpha 0.7, and from
            // about 0.72 the rim is opaque. The letter's own ink then goes over it.
            t->setPixel(x, y, art::over(rim.withAlpha(std::min(1.0f, r * 1.4f)), fill.withAlpha(ink)));
        }
    return t;
}

}  // namespace

// Measured at the size letter paints, but without the margin that letter adds on both sides of the
// glyph.
float EffectArt::advance(char32_t c) {
    return eng::Font::bold().glyph(static_cast<uint32_t>(c), LETTER_PX).advance;
}

std::shared_ptr<eng::Texture> EffectArt::letter(char32_t c, Color top, Color bottom) {
    static std::map<std::tuple<char32_t, uint32_t, uint32_t>, std::shared_ptr<eng::Texture>> cache;
    // Alpha is left out of the key because paintLetter replaces the fill's alpha with the ink, so
    // it cannot change the picture.
    auto pack = [](Color k) {
        return (static_cast<uint32_t>(k.r * 255) << 16) | (static_cast<uint32_t>(k.g * 255) << 8) |
               static_cast<uint32_t>(k.b * 255);
    };
    const auto key = std::make_tuple(c, pack(top), pack(bottom));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const eng::Glyph& g = eng::Font::bold().glyph(static_cast<uint32_t>(c), LETTER_PX);
    std::shared_ptr<eng::Texture> page = pageOf(g);
    // The null is cached too, and the lookup above returns it on later calls, so callers must
    // accept a letter without a texture.
    if (!page) return cache[key] = nullptr;
    // The glyph's coverage, read from its atlas page (rows bottom first) here: the font is the main
    // thread's. The rim and the colours are painted off it.
    const int gx = static_cast<int>(std::lround(g.uv.x * static_cast<float>(page->width())));
    // uv holds fractions of the page. Rounding, not truncating, keeps a product such as 127.99 at
    // pixel 128.
    const int gy = static_cast<int>(std::lround(g.uv.y * static_cast<float>(page->height())));
    const int gw = static_cast<int>(std::lround(g.uv.width * static_cast<float>(page->width())));
    const int gh = static_cast<int>(std::lround(g.uv.height * static_cast<float>(page->height())));
    // Room for the rim plus two clear pixels on each side; a glyph 20 wide with a pad of 8 gives W
    // = 36.
    const int pad = RIM_PX + 2, W = gw + 2 * pad, H = gh + 2 * pad;
    std::vector<uint8_t> ink(static_cast<size_t>(std::max(0, gw) * std::max(0, gh)), 0);
    const std::vector<uint8_t>& px = page->pixels();
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            // Ink outside the page stays 0. The coverage is the fourth byte of each four-byte
            // pixel.
            const int px0 = gx + x, py0 = gy + y;
            if (px0 >= 0 && py0 >= 0 && px0 < page->width() && py0 < page->height())
                ink[static_cast<size_t>(y * gw + x)] =
                    px[(static_cast<size_t>(py0) * static_cast<size_t>(page->width()) + static_cast<size_t>(px0)) * 4 +
                       3];
        }
    // The texture is cached while its pixels are still pending. The job owns its copy of the ink
    // and never touches the font; pad needs no capture, being a compile-time constant.
    return cache[key] = art::paintLater(
               W, H,
               [ink = std::move(ink), gw, gh, W, H, top, bottom] {
                   std::vector<float> cover(static_cast<size_t>(W * H), 0.0f);
                   for (int y = 0; y < gh; ++y)
                       for (int x = 0; x < gw; ++x)
                           cover[static_cast<size_t>((y + pad) * W + x + pad)] =
                               ink[static_cast<size_t>(y * gw + x)] / 255.0f;
                   return paintLetter(cover, W, H, top, bottom);
               },
               "letter");
}

namespace {

/** One fan of the crowd picture. */
struct Fan {
    // Picture pixels with y down, and a body scale: the shoulders sit 14 * s above y and the
    // head's centre 26 * s above it.
    float x, y, s;
    Color shirt, skin;
    bool waves;
};

// The order of the random draws is part of the result: adding or moving one changes the fans that
// follow.
std::vector<Fan> crowdFans() {
    eng::Rng rng(77);  // the same crowd in both frames
    static const uint32_t shirts[] = {0xd7262e, 0xf4f4f2, 0x1f4fc4, 0xffc83d, 0x12853f, 0x6fb0e0};
    static const uint32_t skins[] = {0xe8b894, 0xc68e63, 0x8d5a3b, 0xf1cba8};
    std::vector<Fan> fans;
    // Back row first, around y = 70, 112 and 154, because crowdFrame lets later fans cover earlier
    // ones.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 15; ++i) {
            Fan fan;
            fan.x =
                14.0f + static_cast<float>(i) * 37.0f + static_cast<float>(row % 2) * 18.0f + rng.range(-6.0f, 6.0f);
            fan.y = 70.0f + static_cast<float>(row) * 42.0f + rng.range(-4.0f, 4.0f);
            fan.s = 1.0f + 0.12f * static_cast<float>(row) + rng.range(-0.05f, 0.05f);
            // Rows further back are darker: 0.55, 0.70, then 0.85. withAlpha(1) below keeps the
            // colours opaque after the scaling.
            const float shade = 0.55f + 0.15f * static_cast<float>(row);
            fan.shirt = (Color::hex(shirts[rng.range(0, 6)]) * shade).withAlpha(1);
            fan.skin = (Color::hex(skins[rng.range(0, 4)]) * shade).withAlpha(1);
            fan.waves = rng.value() < 0.8f;
            fans.push_back(fan);
        }
    return fans;
}

constexpr int CROWD_W = 540, CROWD_H = 200;

// Frame 1 raises the arms of the waving fans; the others look alike in both frames. The shader
// holds its own list of fans, as it runs on several threads.
std::shared_ptr<eng::Texture> crowdFrame(int frame) {
    return art::shadeLater(
        CROWD_W, CROWD_H,
        [fans = crowdFans(), frame](Vec2 p) {
            Color c = Color::clear();
            for (const Fan& fan : fans) {
                // A cheap skip before the distance tests. The widest reach is an arm, 19.5 * s, or
                // about 25 pixels at the largest scale of 1.29, so 40 cuts nothing off.
                if (std::abs(p.x - fan.x) > 40) continue;
                const float s = fan.s;
                const bool up = frame == 1 && fan.waves;
                const float jump = up ? -8.0f * s : 0.0f;
                const Vec2 head(fan.x, fan.y - 26 * s + jump);
                // Arms: raised in a V when cheering, down by the sides otherwise.
                const Vec2 sh(fan.x, fan.y - 14 * s + jump);
                const Vec2 l = up ? sh + Vec2(-15 * s, -30 * s) : sh + Vec2(-13 * s, 20 * s);
                const Vec2 r = up ? sh + Vec2(15 * s, -30 * s) : sh + Vec2(13 * s, 20 * s);
                if (art::segmentDistance(p, sh, l) < 4.5f * s || art::segmentDistance(p, sh, r) < 4.5f * s)
                    c = fan.shirt;
                // The body has no lower end: it runs to the bottom of the picture until a nearer
                // row covers it. The head is tested last so that it lies over shirt and arms.
                if (std::abs(p.x - fan.x) < 14 * s && p.y > sh.y - 2) c = fan.shirt;
                if ((p - head).magnitude() < 10 * s) c = fan.skin;
            }
            return c;
        },
        "crowd");
}

}  // namespace

// The first call starts painting both frames. Only the lowest bit of frame counts, so a running
// counter alternates between them.
const std::shared_ptr<eng::Texture>& EffectArt::crowd(int frame) {
    static const std::shared_ptr<eng::Texture> frames[2] = {crowdFrame(0), crowdFrame(1)};
    return frames[frame & 1];
}

const std::shared_ptr<eng::Texture>& EffectArt::confetti() {
    static const std::shared_ptr<eng::Texture> t = [] {
        auto tex = std::make_shared<eng::Texture>(8, 12, Color::white());
        tex->name = "confetti";
        return tex;
    }();
    return t;
}
