// The game's logo: a glossy match ball in a gold ring, and the light burst behind it.
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

#include "core/ui/start/ArtKit.h"
#include "core/ui/start/StartArt.h"

#include <algorithm>
#include <array>
#include <cmath>

using eng::Rect;
using eng::Vec2;
using eng::Vec3;

namespace startart {

namespace {

// ---- The ball: a sphere whose panels are the cells of the 32 face centres of a truncated icosahedron.

/** Face centres: 12 pentagons (first) and 20 hexagons. */
const std::array<Vec3, 32>& ballFaces() {
    static const std::array<Vec3, 32> faces = [] {
        std::array<Vec3, 32> f{};
        const float g = (1 + std::sqrt(5.0f)) / 2, ig = 1 / g;
        int n = 0;
        for (int a : {-1, 1})
            for (int b : {-1, 1}) {
                f[n++] = Vec3(0, a * 1.0f, b * g).normalized();
                f[n++] = Vec3(a * 1.0f, b * g, 0).normalized();
                f[n++] = Vec3(a * g, 0, b * 1.0f).normalized();
            }
        for (int a : {-1, 1})
            for (int b : {-1, 1}) {
                for (int c : {-1, 1}) f[n++] = Vec3(a * 1.0f, b * 1.0f, c * 1.0f).normalized();
                f[n++] = Vec3(0, a * ig, b * g).normalized();
                f[n++] = Vec3(a * ig, b * g, 0).normalized();
                f[n++] = Vec3(a * g, 0, b * ig).normalized();
            }
        return f;
    }();
    return faces;
}

/** Turns a direction about x then y (radians). */
Vec3 turn(Vec3 v, float ax, float ay) {
    float cx = std::cos(ax), sx = std::sin(ax), cy = std::cos(ay), sy = std::sin(ay);
    Vec3 a(v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx);
    return Vec3(a.x * cy + a.z * sy, a.y, -a.x * sy + a.z * cy);
}

/** The lit colour of the ball at a point of its disc (u, v in -1..1, v up); alpha is the disc's coverage. */
Color ballSample(float u, float v) {
    float rr = u * u + v * v;
    if (rr >= 1) return Color::clear();
    float z = std::sqrt(1 - rr);
    Vec3 n(u, v, z);
    Vec3 m = turn(n, 0.55f, 0.35f);
    const auto& faces = ballFaces();
    float d1 = -2, d2 = -2;
    int best = 0;
    for (int i = 0; i < 32; ++i) {
        float d = Vec3::dot(m, faces[static_cast<size_t>(i)]);
        if (d > d1) {
            d2 = d1;
            d1 = d;
            best = i;
        } else if (d > d2) {
            d2 = d;
        }
    }
    float gap = (std::acos(std::min(1.0f, d2)) - std::acos(std::min(1.0f, d1))) * 0.5f;  // radians to the seam
    Color panel = best < 12 ? Color::hex(0x161b24) : Color::hex(0xf3f5f8);
    float seam = 1 - smooth(0.010f, 0.022f, gap);
    Color base = mix(panel, best < 12 ? Color::hex(0x0b0e13) : Color::hex(0x8d96a3), seam);
    Vec3 light = Vec3(-0.45f, 0.62f, 0.64f).normalized();
    float lambert = std::max(0.0f, Vec3::dot(n, light));
    Vec3 h = (light + Vec3(0, 0, 1)).normalized();
    float shine = std::pow(std::max(0.0f, Vec3::dot(n, h)), 48.0f) * 0.65f;
    float rim = (1 - z) * (1 - z);
    Color c = scaled(base, 0.28f + 0.78f * lambert);
    c = plus(c, Color::hex(0x5a8ccc), rim * 0.22f * (v < 0 ? 1.0f : 0.4f));  // stadium light from below
    c = plus(c, Color::white(), shine);
    return Color(c.r, c.g, c.b, 1);
}

/** Whether a point of the ball's disc lies well away from its rim and from every seam, so one sample
 *  is enough there (margin in pixels, radius r). */
bool ballInterior(float u, float v, float r, float margin) {
    float rr = u * u + v * v;
    if (rr >= 1 || (1 - std::sqrt(rr)) * r < margin) return false;
    Vec3 m = turn(Vec3(u, v, std::sqrt(1 - rr)), 0.55f, 0.35f);
    float d1 = -2, d2 = -2;
    for (const Vec3& f : ballFaces()) {
        float d = Vec3::dot(m, f);
        if (d > d1) {
            d2 = d1;
            d1 = d;
        } else if (d > d2) {
            d2 = d;
        }
    }
    float gap = (std::acos(std::min(1.0f, d2)) - std::acos(std::min(1.0f, d1))) * 0.5f;
    return gap > 0.022f + margin / r;
}

/** Paints a ball of radius r (pixels) at c, supersampled 3 x 3 near its rim and seams. */
void paintBall(Painter& p, Vec2 c, float r) {
    p.shade(Rect(c.x - r - 1, c.y - r - 1, 2 * r + 2, 2 * r + 2), [&](Vec2 px) {
        const float u = (px.x - c.x) / r, v = (c.y - px.y) / r;
        if (ballInterior(u, v, r, 1.5f)) return ballSample(u, v);
        Color acc(0, 0, 0, 0);
        for (int sy = 0; sy < 3; ++sy)
            for (int sx = 0; sx < 3; ++sx) {
                float x = px.x - 0.5f + (static_cast<float>(sx) + 0.5f) / 3,
                      y = px.y - 0.5f + (static_cast<float>(sy) + 0.5f) / 3;
                Color s = ballSample((x - c.x) / r, (c.y - y) / r);
                acc = Color(acc.r + s.r * s.a, acc.g + s.g * s.a, acc.b + s.b * s.a, acc.a + s.a);
            }
        if (acc.a <= 0) return Color::clear();
        return Color(acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / 9);
    });
}

}  // namespace

// ---- The emblem and its light burst.

std::shared_ptr<Sprite> makeEmblem() {
    const float N = StartArt::EMBLEM_PX, c = N * 0.5f;
    Painter p(StartArt::EMBLEM_PX, StartArt::EMBLEM_PX);
    const Vec2 centre(c, c);
    // Outer glow and a dark backing disc.
    p.shade(Rect(0, 0, N, N), [&](Vec2 px) {
        float d = Vec2::distance(px, centre) / c;
        return Color::hex(0xffd46a, clamp01((1 - d) * 2.2f) * 0.35f * (d > 0.8f ? 1.0f : 0.0f));
    });
    p.circle(centre, c * 0.93f, Color::hex(0x0a1420));
    // The gold ring: a bevel from light at the top to deep gold at the bottom.
    const float ringR = c * 0.86f, ringW = c * 0.11f;
    p.fill([&](Vec2 q) { return std::fabs(Painter::sdCircle(q, centre, ringR)) - ringW * 0.5f; }, Rect(0, 0, N, N),
           Color::hex(0x8a5a12));
    p.shade(Rect(0, 0, N, N), [&](Vec2 q) {
        float d = std::fabs(Painter::sdCircle(q, centre, ringR)) - ringW * 0.5f + 2.5f;
        float cov = clamp01(0.5f - d);
        if (cov <= 0) return Color::clear();
        float t = clamp01((q.y - (c - ringR)) / (2 * ringR));
        Color g = mix(Color::hex(0xffe9a0), Color::hex(0xd08f1c), t);
        float across = (Vec2::distance(q, centre) - ringR) / (ringW * 0.5f);  // -1 inside .. 1 outside
        g = plus(g, Color::white(), std::exp(-(across + 0.35f) * (across + 0.35f) * 8) * 0.25f);
        return g.withAlpha(cov);
    });
    // The ball.
    paintBall(p, centre, ringR - ringW * 0.5f - c * 0.04f);
    return spriteOf(p, "emblem", N / 300.0f);
}

std::shared_ptr<Sprite> makeLightRays() {
    const float N = StartArt::RAYS_PX, c = N * 0.5f;
    Painter p(StartArt::RAYS_PX, StartArt::RAYS_PX);
    p.shade(Rect(0, 0, N, N), [&](Vec2 q) {
        Vec2 d = (q - Vec2(c, c)) / c;
        float r = d.magnitude();
        if (r >= 1) return Color::clear();
        float ang = std::atan2(d.y, d.x);
        float c2 = std::cos(ang * 8);
        c2 *= c2;
        float ray = c2 * c2 * c2;  // |cos|^6: narrow rays
        float fall = (1 - r) * std::sqrt(1 - r);
        float a = (ray * 0.55f + 0.18f) * fall + std::exp(-r * r * 18) * 0.5f;
        return Color::hex(0xffe3a0, clamp01(a));
    });
    return spriteOf(p, "lightRays", N / 640.0f);
}

}  // namespace startart
