/*
 * Paints textures from a colour function and supplies the blending and shape tests such functions
 * can use. Colours go in and come out with straight alpha; the averaging and blending weight them
 * by alpha in between.
 */
#include "kickscene/art/Shade.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace art {

// Lays b over a. Half-transparent b on opaque a gives alpha 0.5 + 1 × 0.5 = 1 and an even mix of
// both colours.
eng::Color over(const eng::Color& a, const eng::Color& b) {
    const float outA = b.a + a.a * (1 - b.a);
    if (outA <= 0) return eng::Color::clear();
    auto ch = [&](float ca, float cb) { return (cb * b.a + ca * a.a * (1 - b.a)) / outA; };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), outA};
}

std::shared_ptr<eng::Texture> shade(int w, int h, const Shader& shader, const char* name) {
    auto t = std::make_shared<eng::Texture>(w, h);
    static constexpr float OFF[2] = {0.25f, 0.75f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (float oy : OFF)
                for (float ox : OFF) {
                    eng::Color c = shader({static_cast<float>(x) + ox, static_cast<float>(y) + oy});
                    // Weighting by alpha keeps clear samples from tinting edges: one opaque red
                    // sample in four gives pure red at alpha 0.25.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            eng::Color px = a > 0 ? eng::Color(r / a, g / a, b / a, a * 0.25f) : eng::Color::clear();
            t->setPixel(x, h - 1 - y, px);  // textures keep their bottom row first
        }
    t->name = name;
    return t;
}

bool insidePolygon(eng::Vec2 p, const std::vector<eng::Vec2>& pts) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const eng::Vec2 &a = pts[i], &b = pts[j];
        // Each edge crossed to the right of p flips the result. Horizontal edges fail the first
        // test, which also prevents a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    eng::Vec2 ab = b - a, ap = p - a;
    float len = eng::Vec2::dot(ab, ab);
    // A segment of zero length is treated as the point a.
    float t = len > 0 ? std::clamp(eng::Vec2::dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).magnitude();
}

} // namespace art
