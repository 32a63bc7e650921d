#include "kickscene/scene/art/Shade.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>

namespace art {

namespace {

/** Rows y0..y1 (top first) of a w × h picture, as a texture of their own (bottom row first). */
std::shared_ptr<eng::Texture> shadeRows(int w, int y0, int y1, const Shader& shader) {
    const int h = y1 - y0;
    auto t = std::make_shared<eng::Texture>(w, h);
    static constexpr float OFF[2] = {0.25f, 0.75f};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (float oy : OFF)
                for (float ox : OFF) {
                    eng::Color c = shader({static_cast<float>(x) + ox, static_cast<float>(y) + oy});
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            eng::Color px = a > 0 ? eng::Color(r / a, g / a, b / a, a * 0.25f) : eng::Color::clear();
            t->setPixel(x, y1 - 1 - y, px);  // textures keep their bottom row first
        }
    return t;
}

}  // namespace

eng::Color over(const eng::Color& a, const eng::Color& b) {
    const float outA = b.a + a.a * (1 - b.a);
    if (outA <= 0) return eng::Color::clear();
    auto ch = [&](float ca, float cb) { return (cb * b.a + ca * a.a * (1 - b.a)) / outA; };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), outA};
}

std::shared_ptr<eng::Texture> shade(int w, int h, const Shader& shader, const char* name) {
    auto t = shadeRows(w, 0, h, shader);
    t->name = name;
    return t;
}

std::shared_ptr<eng::Texture> shadeLater(int w, int h, Shader shader, const char* name) {
    // A large picture in bands of rows on threads of their own (a band for every 50,000 pixels or so,
    // at most 4, at most half the cores); each band's rows land where shade puts them, so the picture
    // is the same whatever the number of bands.
    const int cores = static_cast<int>(std::thread::hardware_concurrency()) / 2;
    const int bands = std::clamp(std::min({cores, w * h / 50000, h}), 1, 4);
    auto owned = std::make_shared<const Shader>(std::move(shader));
    return paintLater(
        w, h,
        [w, h, bands, owned] {
            auto top = [h, bands](int b) { return h * b / bands; };
            std::vector<std::future<std::shared_ptr<eng::Texture>>> others;
            for (int b = 1; b < bands; ++b)
                others.push_back(std::async(std::launch::async, [w, y0 = top(b), y1 = top(b + 1), owned] {
                    return shadeRows(w, y0, y1, *owned);
                }));
            auto whole = std::make_shared<eng::Texture>(w, h);
            std::vector<uint8_t>& px = whole->mutablePixels();
            auto put = [&](const std::shared_ptr<eng::Texture>& band, int y1) {
                // Picture rows y0..y1 (top first) are texture rows h - y1 .. h - y0 (bottom first).
                const std::vector<uint8_t>& from = band->pixels();
                if (!from.empty())
                    std::memcpy(px.data() + static_cast<size_t>(h - y1) * static_cast<size_t>(w) * 4, from.data(),
                                from.size());
            };
            put(shadeRows(w, 0, top(1), *owned), top(1));
            for (int b = 1; b < bands; ++b) put(others[static_cast<size_t>(b - 1)].get(), top(b + 1));
            return whole;
        },
        name);
}

std::shared_ptr<eng::Texture> paintLater(int w, int h, std::function<std::shared_ptr<eng::Texture>()> paint,
                                         const char* name) {
    auto painting =
        std::make_shared<std::future<std::shared_ptr<eng::Texture>>>(std::async(std::launch::async, std::move(paint)));
    // No blank pixels are made meanwhile: the painted ones are the first the texture holds.
    auto t = eng::Texture::later(w, h, [w, h, painting](eng::Texture& tex) {
        std::shared_ptr<eng::Texture> done = painting->get();
        if (done && done->width() == w && done->height() == h) tex.setPixels(w, h, std::move(done->mutablePixels()));
    });
    t->name = name;
    return t;
}

bool insidePolygon(eng::Vec2 p, const std::vector<eng::Vec2>& pts) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const eng::Vec2 &a = pts[i], &b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

eng::Color ballAt(eng::Vec2 q) {
    const eng::Color ink = eng::Color::hex(0x1b2330), white = eng::Color::hex(0xf4f4f2);
    const float d = q.magnitude();
    if (d > 1) return eng::Color::clear();
    auto pentagon = [](eng::Vec2 centre, float radius, float turn) {
        std::vector<eng::Vec2> pts;
        for (int k = 0; k < 5; ++k) {
            const float a = (turn + 72.0f * static_cast<float>(k)) * eng::Mathf::Deg2Rad;
            pts.push_back(centre + eng::Vec2(std::cos(a), std::sin(a)) * radius);
        }
        return pts;
    };
    if (insidePolygon(q, pentagon({0, 0}, 0.36f, -90))) return ink;
    for (int k = 0; k < 5; ++k) {
        const float a = (-90.0f + 72.0f * static_cast<float>(k)) * eng::Mathf::Deg2Rad;
        const eng::Vec2 dir(std::cos(a), std::sin(a));
        if (segmentDistance(q, dir * 0.36f, dir) < 0.045f) return ink;
        const float m = a + 36.0f * eng::Mathf::Deg2Rad;
        if (insidePolygon(q,
                          pentagon(eng::Vec2(std::cos(m), std::sin(m)), 0.34f, -54.0f + 72.0f * static_cast<float>(k))))
            return ink;
    }
    // A little shading towards the lower right, and a dark rim.
    if (d > 0.96f) return ink;
    return eng::Color::lerp(white, eng::Color::hex(0xc9d2dc), std::clamp((q.x + q.y) * 0.35f + d * 0.25f, 0.0f, 1.0f));
}

float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    eng::Vec2 ab = b - a, ap = p - a;
    float len = eng::Vec2::dot(ab, ab);
    float t = len > 0 ? std::clamp(eng::Vec2::dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).magnitude();
}

}  // namespace art
