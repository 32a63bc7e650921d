/*
 * Paints the scene's textures in code, pixel by pixel. Each public function makes its texture on
 * the first call, keeps it in a static and returns the same shared pointer from then on, so a
 * change made by one user is seen by the others. The uneven shades come from Noise with fixed
 * seeds, where each next() moves the sequence on; adding or removing a call changes the pixels
 * drawn after it.
 */
#include "kickscene/scene/KickArt.h"

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <array>
#include <cmath>

namespace {

/** Small stable noise so the grass is not flat (a cosmetic generator, seeded per texture). */
struct Noise {
    uint32_t s;
    // The + 1 keeps seed 0 from giving state 0, which the shifts and xors below could never leave.
    explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1) {}
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Takes the low 24 bits, which a float holds exactly. The result runs from 0 to 1 with 1
        // included, so code that makes an index from it must cope with the top value.
        return static_cast<float>(s & 0xffffff) / static_cast<float>(0xffffff);
    }
};

// Scales the colour but not its alpha. A factor above 1 brightens, and nothing here limits the
// result.
eng::Color shade(eng::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

std::shared_ptr<eng::Texture> makeGrass(int look) {
    const int N = 256;
    auto t = std::make_shared<eng::Texture>(N, N);
    t->wrap = eng::WrapMode::Repeat;
    t->mipmaps = true;
    t->name = "grass" + std::to_string(look);
    // Two greens per look: the light and dark cut.
    static const std::array<std::pair<uint32_t, uint32_t>, 4> greens = {
        {{0x3f8f3a, 0x347a31}, {0x4a9a3c, 0x3b8233}, {0x3c8a3f, 0x2f7434}, {0x46903c, 0x397b33}}};
    int i = (look - 1) % 4;
    // In C++ the remainder of a negative number is negative, so look 0 gives -1 and is raised to
    // 0. Looks 1 to 4 give 0 to 3.
    if (i < 0) i = 0;
    eng::Color a = eng::Color::hex(greens[static_cast<size_t>(i)].first);
    eng::Color b = eng::Color::hex(greens[static_cast<size_t>(i)].second);
    // Looks 1 to 4 get seeds 8 to 11, so their grain differs as well as their greens.
    Noise n(static_cast<uint32_t>(look) + 7);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            bool light;
            switch (i) {
                case 1:
                    // Two by two squares of 128 pixels: light where just one of x and y is in its
                    // lower half.
                    light = ((x < N / 2) != (y < N / 2));
                    break;  // checks
                case 2:
                    // Bands of 64 pixels, with 0 and 2 light and 1 and 3 dark, so the pattern
                    // carries on evenly where the texture repeats.
                    light = (y / (N / 4)) % 2 == 0;
                    break;  // fine stripes across
                case 3:
                    light = x < N / 2;
                    break;  // stripes along the pitch
                default:
                    light = y < N / 2;
                    break;  // stripes across
            }
            // Brightness varies between 0.93 and 1.05; the blade pixels below are taken down by a
            // further 6 percent.
            float k = 0.93f + 0.12f * n.next();
            if ((x + 3 * y) % 7 == 0) k *= 0.94f;  // blades
            t->setPixel(x, y, shade(light ? a : b, k));
        }
    t->apply();
    return t;
}

}  // namespace

std::shared_ptr<eng::Texture> KickArt::grass(int look) {
    static std::array<std::shared_ptr<eng::Texture>, 4> cache;
    // The second remainder keeps the index within 0 to 3 for negative input too: look 0 gives 3,
    // so it shares the texture of look 4, and look 5 shares that of look 1.
    int i = ((look - 1) % 4 + 4) % 4;
    if (!cache[static_cast<size_t>(i)]) cache[static_cast<size_t>(i)] = makeGrass(i + 1);
    return cache[static_cast<size_t>(i)];
}

std::shared_ptr<eng::Texture> KickArt::surround() {
    static std::shared_ptr<eng::Texture> t = [] {
        const int N = 64;
        auto tex = std::make_shared<eng::Texture>(N, N);
        tex->wrap = eng::WrapMode::Repeat;
        Noise n(99);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) tex->setPixel(x, y, shade(eng::Color::hex(0x2e6a2c), 0.9f + 0.15f * n.next()));
        tex->apply();
        return tex;
    }();
    return t;
}

std::shared_ptr<eng::Texture> KickArt::net() {
    static std::shared_ptr<eng::Texture> t = [] {
        const int N = 32;
        auto tex = std::make_shared<eng::Texture>(N, N, eng::Color::clear());
        tex->wrap = eng::WrapMode::Repeat;
        tex->mipmaps = true;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // A square mesh of cords, thick enough to read from afar.
                bool cord = x < 4 || y < 4;
                // Only the cords are written; the rest keeps the clear colour the texture was
                // created with. Each tile has cords on two of its sides, 4 pixels of 32, and
                // repeating the tile closes the squares.
                if (cord) tex->setPixel(x, y, eng::Color(0.96f, 0.96f, 0.96f, 1.0f));
            }
        tex->apply();
        return tex;
    }();
    return t;
}

std::shared_ptr<eng::Texture> KickArt::crowd() {
    static std::shared_ptr<eng::Texture> t = [] {
        // 16 px to the metre: one fan a seat of 8 x 10 px, a shirt and a head.
        const int W = 256, H = 128;
        auto tex = std::make_shared<eng::Texture>(W, H, eng::Color::hex(0x2a2f3c));
        tex->wrap = eng::WrapMode::Repeat;
        tex->mipmaps = true;
        Noise n(5);
        static const uint32_t shirts[] = {0xd22630, 0xf4f4f4, 0x1f4ea3, 0xf2c318,
                                          0xd22630, 0x555555, 0xd22630, 0xf47a20};
        // 128 / 10 gives 12 rows. The last starts at y0 = 111 and its heads end at 119, so y stays
        // inside the texture without wrapping.
        for (int row = 0; row < H / 10; ++row)
            for (int seat = 0; seat < W / 8; ++seat) {
                // About 8 seats in 100 stay empty and show the dark background.
                if (n.next() < 0.08f) continue;
                int x0 = seat * 8 + static_cast<int>(n.next() * 2), y0 = row * 10 + 1;
                // The remainder turns the index 8, possible when next() returns 1, back into 0.
                // The first red stands three times among the eight entries, so about three shirts
                // in eight get it.
                eng::Color shirt =
                    shade(eng::Color::hex(shirts[static_cast<int>(n.next() * 8) % 8]), 0.7f + 0.3f * n.next());
                eng::Color skin = shade(eng::Color::hex(0xd9a07a), 0.7f + 0.3f * n.next());
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 6; ++x) tex->setPixel((x0 + x) % W, y0 + y, shirt);
                for (int y = 5; y < 9; ++y)
                    for (int x = 1; x < 5; ++x) tex->setPixel((x0 + x) % W, y0 + y, skin);
            }
        tex->apply();
        return tex;
    }();
    return t;
}

std::shared_ptr<eng::Texture> KickArt::boards() {
    static std::shared_ptr<eng::Texture> t = [] {
        const int W = 256, H = 16;
        auto tex = std::make_shared<eng::Texture>(W, H);
        tex->wrap = eng::WrapMode::Repeat;
        static const uint32_t cols[] = {0x1f4ea3, 0xf4f4f4, 0xd22630, 0xf2c318};
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                // Four boards of 64 pixels fill the width. The stripe covers rows 6 to 9 and
                // columns 11 to 53 of each, broken into dashes by the x / 4 test. Board 1 is
                // nearly white, so its stripe is darkened to 0.4 where the others are brightened.
                int block = x / 64;
                eng::Color c = eng::Color::hex(cols[block % 4]);
                // A light stripe through each board, as a sponsor's word would read from afar.
                if (y > 5 && y < 10 && (x % 64) > 10 && (x % 64) < 54 && (x / 4) % 2 == 0)
                    c = shade(c, block % 4 == 1 ? 0.4f : 1.6f);
                tex->setPixel(x, y, c);
            }
        tex->apply();
        return tex;
    }();
    return t;
}

std::shared_ptr<eng::Texture> KickArt::ball() {
    static std::shared_ptr<eng::Texture> t = [] {
        const int W = 256, H = 128;
        auto tex = std::make_shared<eng::Texture>(W, H);
        tex->mipmaps = true;
        // Black pentagons at the 12 corners of an icosahedron, white elsewhere.
        const float g = 1.618034f;
        // The corners are (0, ±1, ±g) and its two cyclic shifts: 2 x 2 signs x 3 shifts = 12. They
        // are normalized so that the dot product below is the cosine of an angle.
        std::vector<eng::Vec3> c;
        for (float a : {-1.0f, 1.0f})
            for (float b : {-g, g}) {
                c.push_back(eng::Vec3(0, a, b).normalized());
                c.push_back(eng::Vec3(a, b, 0).normalized());
                c.push_back(eng::Vec3(b, 0, a).normalized());
            }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Pixel centres map to longitude over the full turn across the width and to
                // latitude from pole to pole over the height, so d is a unit vector.
                float lon = (static_cast<float>(x) + 0.5f) / W * 6.2831853f;
                float lat = ((static_cast<float>(y) + 0.5f) / H - 0.5f) * 3.1415927f;
                eng::Vec3 d(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
                float best = -1;
                for (const eng::Vec3& v : c) best = std::max(best, eng::Vec3::dot(d, v));
                // A cosine above 0.935 means within about 20.8 degrees of the nearest corner. The
                // grey ring reaches to about 22.3 degrees and softens the edge. Neighbouring
                // corners are about 63 degrees apart, so the spots never touch.
                eng::Color col = best > 0.935f ? eng::Color::hex(0x151515) : eng::Color::hex(0xf6f6f6);
                if (best > 0.925f && best <= 0.935f) col = eng::Color::hex(0x888888);
                tex->setPixel(x, y, col);
            }
        tex->apply();
        return tex;
    }();
    return t;
}

std::shared_ptr<eng::Texture> KickArt::shadow() {
    static std::shared_ptr<eng::Texture> t = [] {
        const int N = 64;
        auto tex = std::make_shared<eng::Texture>(N, N);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // Pixel centres are mapped to the range -1 to 1: column 0 gives about -0.98 and
                // column 63 about 0.98.
                float dx = (static_cast<float>(x) + 0.5f) / N * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / N * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                // Alpha is about 0.55 in the middle, 0.41 at half the radius and 0 from the rim
                // outwards, so the square's corners stay invisible.
                float a = r >= 1 ? 0 : (1 - r * r) * 0.55f;
                tex->setPixel(x, y, eng::Color(0, 0, 0, a));
            }
        tex->apply();
        return tex;
    }();
    return t;
}
