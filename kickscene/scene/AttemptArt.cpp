/*
 * Paints small interface pictures pixel by pixel from distance formulas, so no image assets are
 * needed. Each getter hands draw a shape function, which draw samples over the whole square to
 * fill a texture and wrap it in a sprite. The sprite is kept in a function static: it is made on
 * the first call, and later callers share the same object.
 */
#include "kickscene/scene/AttemptArt.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>

using eng::Color;
using eng::Mathf;

namespace {

/** Texture pixels per canvas unit of the pictures. */
constexpr float PPU = 2.0f;

/** A square picture of size units whose alpha and shade come from a function of (u, v) in -1..1
 *  giving a signed distance in units (negative inside) and a grey level. */
std::shared_ptr<eng::ui::Sprite> draw(int units, const char* name,
                                      const std::function<float(float, float, float& grey)>& sdf) {
    const int n = static_cast<int>(units * PPU);
    auto t = std::make_shared<eng::Texture>(n, n, Color(1, 1, 1, 0));
    const float half = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples sit at pixel centres: for n = 192 the first column has u = (0.5 - 96) / 96,
            // about -0.995.
            float u = (x + 0.5f - half) / half, v = (y + 0.5f - half) / half;
            float grey = 1;
            float d = sdf(u, v, grey) * half;  // in pixels
            // The distance is in pixels by now, so alpha ramps over one pixel around the outline:
            // 1 at half a pixel inside, 0.5 on the edge and 0 at half a pixel outside.
            float a = Mathf::clamp01(0.5f - d);
            t->setPixel(x, y, Color(grey, grey, grey, a));
        }
    t->name = name;
    auto s = eng::ui::Sprite::fromTexture(t, {}, PPU);
    s->name = name;
    return s;
}

/** Signed distance from a point to a polygon (negative inside). */
float polygonDistance(float px, float py, const float* xs, const float* ys, int count) {
    float d = 1e9f;
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        // Takes the nearest point on each edge, with t clamped to the edge's ends, so consecutive
        // vertices must differ or the division is by zero.
        float ex = xs[i] - xs[j], ey = ys[i] - ys[j];
        float wx = px - xs[j], wy = py - ys[j];
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        float dx = wx - ex * t, dy = wy - ey * t;
        d = std::min(d, std::sqrt(dx * dx + dy * dy));
        // Each edge crossed by a ray towards +x flips inside. The first test also rules out level
        // edges, which would divide by zero.
        if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i])
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace

const std::shared_ptr<eng::ui::Sprite>& AttemptArt::star() {
    static auto s = draw(96, "star", [](float u, float v, float&) {
        float xs[10], ys[10];
        for (int i = 0; i < 10; ++i) {
            float a = (90.0f + 36.0f * i) * Mathf::Deg2Rad;
            float r = i % 2 == 0 ? 0.95f : 0.42f;
            xs[i] = r * std::cos(a);
            // Lowering the star by 0.05 centres it: its tip reaches 0.90 and its lower points
            // -0.82.
            ys[i] = r * std::sin(a) - 0.05f;
        }
        return polygonDistance(u, v, xs, ys, 10);
    });
    return s;
}

const std::shared_ptr<eng::ui::Sprite>& AttemptArt::lifeBall() {
    static auto s = draw(64, "lifeBall", [](float u, float v, float& grey) {
        float r = std::sqrt(u * u + v * v);
        // A central pentagon and five half-seen patches at the rim.
        float xs[5], ys[5];
        for (int i = 0; i < 5; ++i) {
            float a = (90.0f + 72.0f * i) * Mathf::Deg2Rad;
            xs[i] = 0.34f * std::cos(a);
            ys[i] = 0.34f * std::sin(a);
        }
        bool patch = polygonDistance(u, v, xs, ys, 5) < 0;
        for (int i = 0; i < 5 && !patch; ++i) {
            // Starting at 270 degrees sets the rim patches opposite the middles of the pentagon's
            // sides.
            float a = (270.0f + 72.0f * i) * Mathf::Deg2Rad;
            float cx = 0.95f * std::cos(a), cy = 0.95f * std::sin(a);
            patch = (u - cx) * (u - cx) + (v - cy) * (v - cy) < 0.3f * 0.3f;
        }
        grey = patch ? 0.12f : (r > 0.86f ? 0.55f : 1.0f);
        return r - 0.94f;
    });
    return s;
}

const std::shared_ptr<eng::ui::Sprite>& AttemptArt::pauseSign() {
    static auto s = draw(48, "pauseSign", [](float u, float v, float&) {
        auto bar = [&](float cx) {
            // Distance to a box of half width 0.14 and half height 0.55: the positive parts count
            // outside, the larger negative one inside. Taking the smaller of two bars joins them.
            float dx = std::fabs(u - cx) - 0.14f, dy = std::fabs(v) - 0.55f;
            float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
        };
        return std::min(bar(-0.3f), bar(0.3f));
    });
    return s;
}

const std::shared_ptr<eng::ui::Sprite>& AttemptArt::ring() {
    static auto s = draw(64, "ring", [](float u, float v, float&) {
        float r = std::sqrt(u * u + v * v);
        // The band reaches 0.1 to each side of radius 0.82, so from 0.72 to 0.92.
        return std::fabs(r - 0.82f) - 0.1f;
    });
    return s;
}
