/*
 * Paints the kick input's pictures pixel by pixel, each from a distance or band formula over
 * coordinates scaled to the picture. Every function keeps its texture in a static pointer, so the
 * first call does the work and later calls return the same object. A change made to a returned
 * texture therefore shows wherever it is used. Rows run from the bottom up.
 */
#include "kickscene/scene/KickInputArt.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

using eng::Color;
using eng::Mathf;

namespace {
constexpr float PI = 3.14159265f;

/** Distance from p to a regular pentagon of circumradius R centred at c, turned by rot (negative inside). */
float pentagon(float px, float py, float cx, float cy, float R, float rot) {
    // The angle is folded into one fifth of the circle, where a single edge is left to measure
    // against. A corner points along rot.
    float x = px - cx, y = py - cy;
    float a = std::atan2(y, x) - rot;
    float sector = 2 * PI / 5;
    // fmod keeps the sign of its input, so the second one is needed: -10 degrees gives -10, then
    // 62, and ends as 26 from the middle of the edge.
    a = std::fmod(std::fmod(a, sector) + sector, sector) - sector / 2;
    float r = std::sqrt(x * x + y * y);
    float apothem = R * std::cos(PI / 5);
    return r * std::cos(a) - apothem;
}
}  // namespace

std::shared_ptr<eng::Texture> KickInputArt::closeBall() {
    static std::shared_ptr<eng::Texture> tex;
    if (tex) return tex;
    const int n = 256;
    tex = std::make_shared<eng::Texture>(n, n, Color::clear());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(u * u + v * v);
            // Pixels outside the disc keep the clear colour the texture was made with.
            if (r > 1) continue;
            // Patches: one pentagon in the middle, five cut by the rim around it.
            float d = pentagon(u, v, 0, 0, 0.3f, PI / 2);
            for (int k = 0; k < 5; ++k) {
                // These lie at 54, 126, 198, 270 and 342 degrees, each with a corner towards the
                // centre. Their outer edges reach 0.82 + 0.24 = 1.06, past the rim.
                float a = PI / 2 + PI / 5 + k * 2 * PI / 5;
                // The smallest signed distance joins the shapes: it is negative inside any one of
                // them.
                d = std::min(d, pentagon(u, v, 0.82f * std::cos(a), 0.82f * std::sin(a), 0.3f, a + PI));
            }
            Color base = d < 0 ? Color::hex(0x1d2733) : Color::hex(0xf7f7f2);
            // Seams between the white panels.
            if (d >= 0 && d < 0.025f) base = Color::hex(0x8a949e);
            // Light from the upper left; a darker rim.
            float light = Mathf::clamp01(0.78f + 0.3f * (-u * 0.5f + v * 0.7f) - 0.35f * r * r * r);
            Color c(base.r * light, base.g * light, base.b * light, 1);
            float edge = Mathf::clamp01((1 - r) / 0.02f);
            if (r > 0.955f) c = Color::lerp(Color::hex(0x20262c), c, (1 - r) / 0.045f);
            // Set last, because the rim blend above mixes alpha too. At r = 0.99 the pixel is half
            // clear.
            c.a = edge;
            tex->setPixel(x, y, c);
        }
    tex->name = "closeBall";
    tex->apply();
    return tex;
}

std::shared_ptr<eng::Texture> KickInputArt::ring() {
    static std::shared_ptr<eng::Texture> tex;
    if (tex) return tex;
    const int n = 128;
    tex = std::make_shared<eng::Texture>(n, n, Color::clear());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(u * u + v * v);
            // Full at r = 0.85 and gone at 0.73 and 0.97, so the ring never touches the picture's
            // border. Clear pixels stay white, which keeps dark fringes out when the texture is
            // filtered.
            float a = Mathf::clamp01(1 - std::fabs(r - 0.85f) / 0.12f);
            tex->setPixel(x, y, Color(1, 1, 1, a));
        }
    tex->name = "ring";
    tex->apply();
    return tex;
}

std::shared_ptr<eng::Texture> KickInputArt::backdrop() {
    static std::shared_ptr<eng::Texture> tex;
    if (tex) return tex;
    const int w = 256, h = 128;
    tex = std::make_shared<eng::Texture>(w, h, Color::clear());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = (y + 0.5f) / h;  // 0 bottom, 1 top
            Color c;
            if (v < 0.2f) {
                // Grass with mown stripes.
                bool stripe = (x / 32) % 2 == 0;
                c = stripe ? Color::hex(0x2f8a3c) : Color::hex(0x2a7d36);
                // Darkens towards the bottom edge, at most half way to the deeper green.
                c = Color::lerp(c, Color::hex(0x1c5a26), (0.2f - v) / 0.2f * 0.5f);
            } else if (v < 0.26f) {
                c = Color::hex(0x14324a);  // the boards
                // Blocks 40 px wide with equal gaps, on rows 28 to 30 only.
                if ((x / 40) % 2 == 0 && v > 0.215f && v < 0.245f) c = Color::hex(0xffc83d);
            } else if (v < 0.62f) {
                // The stand: rows with a hint of crowd.
                float row = std::fmod(v * 40, 1.0f);
                // A fixed hash of column and row number, so the crowd looks the same in every run.
                // Unsigned arithmetic makes the overflow well defined.
                unsigned hsh =
                    static_cast<unsigned>(x * 73856093u) ^ static_cast<unsigned>(static_cast<int>(v * 40) * 19349663u);
                float speck = static_cast<float>(hsh % 100) / 100.0f;
                c = Color::lerp(Color::hex(0x1a2940), Color::hex(0x2b3f5e), row * 0.5f + speck * 0.3f);
            } else {
                c = Color::lerp(Color::hex(0x26466e), Color::hex(0x0f1c33), (v - 0.62f) / 0.38f);
            }
            c.a = 1;
            tex->setPixel(x, y, c);
        }
    tex->name = "panelBackdrop";
    tex->apply();
    return tex;
}

std::shared_ptr<eng::Texture> KickInputArt::arrowDown() {
    static std::shared_ptr<eng::Texture> tex;
    if (tex) return tex;
    const int n = 64;
    tex = std::make_shared<eng::Texture>(n, n, Color::clear());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n;  // v 0 bottom (the tip)
            // A triangle with its tip at the bottom over a short stem.
            float tri = v < 0.6f ? std::fabs(u) - v / 0.6f * 0.9f : (v < 0.95f ? std::fabs(u) - 0.36f : 1.0f);
            if (v < 0.02f) tri = 1;
            if (tri > 0.12f) continue;
            // The last 0.12 outside the edge, almost 4 px, is the dark outline.
            Color c = tri > 0 ? Color::hex(0x1d2733) : Color::white();
            tex->setPixel(x, y, c);
        }
    tex->name = "arrowDown";
    tex->apply();
    return tex;
}
