/*
 * Paints shapes by sampling a signed-distance function at pixel centres and turning each distance
 * into edge coverage. The shape methods build such a function and a box around it; fill does the
 * sampling and blend the compositing. Pixels stay premultiplied between calls, so get and
 * toTexture divide the alpha back out. Each shape lands over the earlier ones, so the order of
 * calls is the order of layers, and mask affects only what was painted before it.
 */
#include "core/ui/start/Painter.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {
constexpr float kPi = 3.14159265358979f;
float clampUnit(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
}  // namespace

// Sides of at least 1 keep px_ from being empty and make w_ - 1 and h_ - 1 valid limits for the
// clamps in get.
Painter::Painter(int width, int height, Color fill)
    : w_(std::max(1, width)),
      h_(std::max(1, height)),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_),
          Color(fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a)) {}

// The straight-alpha colour is premultiplied here by a. White with alpha 0.5 at coverage 0.5 has a
// = 0.25, so opaque black becomes 0.25 grey and stays opaque. Pixels outside the picture are
// skipped, so callers need not clip.
void Painter::blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = clampUnit(c.a * coverage);
    if (a <= 0) return;
    Color& d = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

void Painter::add(int x, int y, const Color& c, float amount) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float k = std::max(0.0f, amount) * c.a;
    if (k <= 0) return;
    Color& d = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    d.r = std::min(1.0f, d.r + c.r * k);
    d.g = std::min(1.0f, d.g + c.g * k);
    d.b = std::min(1.0f, d.b + c.b * k);
    d.a = std::max(d.a, std::min(1.0f, k));
}

// Coordinates off the picture read the nearest edge pixel; zero alpha returns early to avoid
// dividing by it.
Color Painter::get(int x, int y) const {
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    const Color& p = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    if (p.a <= 0) return Color::clear();
    return Color(p.r / p.a, p.g / p.a, p.b / p.a, p.a);
}

void Painter::fill(const Sdf& sdf, const Rect& box, const Color& c, float feather) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(box.xMax()))),
        y1 = std::min(h_ - 1, static_cast<int>(std::ceil(box.yMax())));
    float f = std::max(0.25f, feather);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = sdf(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Half the feather lies on each side of the outline: with f = 1, distances of -0.5, 0
            // and 0.5 give coverage 1, 0.5 and 0.
            float cov = clampUnit(0.5f - d / f);
            if (cov > 0) blend(x, y, c, cov);
        }
}

void Painter::shade(const Rect& box, const std::function<Color(Vec2)>& shader) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    // One pixel less than in fill, as no distance fades the last one out: a box ending at x = 540
    // stops at pixel 539.
    int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(box.xMax())) - 1),
        y1 = std::min(h_ - 1, static_cast<int>(std::ceil(box.yMax())) - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Color c = shader(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            blend(x, y, Color(c.r, c.g, c.b, 1), c.a);
        }
}

float Painter::sdCircle(Vec2 p, Vec2 c, float r) {
    return (p - c).magnitude() - r;
}

float Painter::sdRoundRect(Vec2 p, const Rect& r, float radius) {
    Vec2 c = r.center();
    // Measures to a core shrunk by the radius, then takes the radius off again, which rounds the
    // corners. For 120 x 80 and radius 9 the half sizes are 51 and 31, and the centre gets -31 - 9
    // = -40.
    float hx = r.width * 0.5f - radius, hy = r.height * 0.5f - radius;
    float qx = std::fabs(p.x - c.x) - hx, qy = std::fabs(p.y - c.y) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Painter::sdSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Vec2::dot(ba, ba);
    // The clamp gives lines their round ends; a segment of no length measures from a alone.
    float h = len2 > 0 ? clampUnit(Vec2::dot(pa, ba) / len2) : 0;
    return (pa - ba * h).magnitude();
}

float Painter::sdPolygon(Vec2 p, const std::vector<Vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = Vec2::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float len2 = Vec2::dot(e, e);
        Vec2 b = w - e * (len2 > 0 ? clampUnit(Vec2::dot(w, e) / len2) : 0);
        d = std::min(d, Vec2::dot(b, b));
        // Each edge crossed by a sideways ray from p flips the sign, so an odd count ends
        // negative, inside. The >= and < pair keeps a corner shared by two edges from counting
        // twice, and either winding works.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

Rect Painter::bounds(const std::vector<Vec2>& pts, float margin) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin);
}

void Painter::circle(Vec2 c, float r, const Color& col) {
    fill([=](Vec2 p) { return sdCircle(p, c, r); }, Rect(c.x - r - 2, c.y - r - 2, 2 * r + 4, 2 * r + 4), col);
}

void Painter::ring(Vec2 c, float r, float width, const Color& col) {
    float hw = width * 0.5f;
    // The absolute distance to the circle less hw is negative in a band on both sides of it:
    // radius 31 and width 5 ink from 28.5 to 33.5.
    fill([=](Vec2 p) { return std::fabs(sdCircle(p, c, r)) - hw; },
         Rect(c.x - r - hw - 2, c.y - r - hw - 2, 2 * (r + hw) + 4, 2 * (r + hw) + 4), col);
}

void Painter::roundRect(const Rect& r, float radius, const Color& col) {
    fill([=](Vec2 p) { return sdRoundRect(p, r, radius); }, Rect(r.x - 2, r.y - 2, r.width + 4, r.height + 4), col);
}

void Painter::polygon(const std::vector<Vec2>& pts, const Color& col) {
    fill([&pts](Vec2 p) { return sdPolygon(p, pts); }, bounds(pts, 2), col);
}

void Painter::line(Vec2 a, Vec2 b, float width, const Color& col) {
    float hw = width * 0.5f;
    fill([=](Vec2 p) { return sdSegment(p, a, b) - hw; }, bounds({a, b}, hw + 2), col);
}

void Painter::arc(Vec2 c, float r, float width, float a0, float a1, const Color& col) {
    float hw = width * 0.5f;
    float lo = std::min(a0, a1) * kPi / 180, hi = std::max(a0, a1) * kPi / 180;
    float mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    Vec2 e0(c.x + std::cos(lo) * r, c.y - std::sin(lo) * r), e1(c.x + std::cos(hi) * r, c.y - std::sin(hi) * r);
    fill(
        [=](Vec2 p) {
            Vec2 d = p - c;
            float ang = std::atan2(-d.y, d.x);
            // Folding the difference into -pi to pi lets an arc cross the seam of atan2 at 180
            // degrees; beyond the sweep the nearer end point gives a round cap.
            float rel = std::remainder(ang - mid, 2 * kPi);
            if (std::fabs(rel) <= half) return std::fabs(d.magnitude() - r) - hw;
            return std::min(Vec2::distance(p, e0), Vec2::distance(p, e1)) - hw;
        },
        Rect(c.x - r - hw - 2, c.y - r - hw - 2, 2 * (r + hw) + 4, 2 * (r + hw) + 4), col);
}

void Painter::mask(const Sdf& sdf, float feather) {
    float f = std::max(0.25f, feather);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float cov = clampUnit(0.5f - sdf(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) / f);
            Color& d = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
            d = d * cov;
        }
}

void Painter::star(Vec2 c, float outer, float inner, float rotation, const Color& col) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between the two radii. Sine for x and minus
        // cosine for y put angle 0 at the top and turn clockwise on screen.
        float ang = (rotation + static_cast<float>(i) * 36.0f) * kPi / 180;
        float rr = i % 2 == 0 ? outer : inner;
        pts.emplace_back(c.x + std::sin(ang) * rr, c.y - std::cos(ang) * rr);
    }
    polygon(pts, col);
}

std::shared_ptr<eng::Texture> Painter::toTexture(const char* name) const {
    auto t = std::make_shared<eng::Texture>();
    std::vector<uint8_t> rgba(static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4);
    // Adding 0.5 rounds to the nearest byte. The clamp is needed because add can leave a channel
    // above its alpha, which divides out to more than 1.
    auto byte = [](float v) { return static_cast<uint8_t>(clampUnit(v) * 255.0f + 0.5f); };
    for (int y = 0; y < h_; ++y) {
        const Color* row = &px_[static_cast<size_t>(y) * static_cast<size_t>(w_)];
        uint8_t* out = &rgba[static_cast<size_t>(h_ - 1 - y) * static_cast<size_t>(w_) * 4];  // textures are bottom-up
        for (int x = 0; x < w_; ++x, out += 4) {
            const Color& p = row[x];
            if (p.a <= 0) {  // transparent white: no dark fringes when filtered
                out[0] = out[1] = out[2] = 255;
                out[3] = 0;
                continue;
            }
            const float inv = 1.0f / p.a;
            out[0] = byte(p.r * inv);
            out[1] = byte(p.g * inv);
            out[2] = byte(p.b * inv);
            out[3] = byte(p.a);
        }
    }
    t->setPixels(w_, h_, std::move(rgba));
    t->name = name;
    return t;
}
