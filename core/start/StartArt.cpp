/*
 * Paints the start screen's pictures in code: the backdrop, the emblem with its ball, the light
 * rays, the menu icons and the flags. Each make function draws into a Painter, mostly by
 * evaluating a colour or a signed distance per pixel, and spriteOf() turns the result into a
 * sprite. The StartArt accessors keep the sprites in one static cache and paint a picture the
 * first time it is asked for. repaint() empties that cache and fills it again. Nothing here uses
 * random numbers, so every run paints the same picture.
 */
#include "core/start/StartArt.h"

#include "core/start/Painter.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;
using eng::ui::Sprite;

namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Eases from 0 at a to 1 at b with no slope at either end. The two bounds must differ, as their
// distance is the divisor. For example, smooth(980, 1280, 1130) has t = 0.5 and returns 0.25 * 2 =
// 0.5.
float smooth(float a, float b, float v) {
    float t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}
Color mix(const Color& a, const Color& b, float t) { return Color::lerp(a, b, t); }
// Like plus() below, this leaves alpha alone and does not limit the channels, so results can
// exceed 1; backdropAt() clamps them at its end.
Color scaled(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }
Color plus(const Color& c, const Color& l, float k) { return Color(c.r + l.r * k, c.g + l.g * k, c.b + l.b * k, c.a); }

/** A stable hash of a cell, 0..1 (the art must not depend on the game's random seed). */
float hash01(int x, int y, int salt) {
    // The sums are unsigned so that negative cells and overflow wrap in a defined way.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the result covers 0 to 1 with both ends possible.
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// Dividing the texture size by pixelsPerUnit gives the size in design units, so a texture can be
// painted finer without growing on screen.
std::shared_ptr<Sprite> spriteOf(const Painter& p, const char* name, float pixelsPerUnit = 1) {
    return Sprite::fromTexture(p.toTexture(name), {}, pixelsPerUnit);
}

// ---- The ball: a sphere whose panels are the cells of the 32 face centres of a truncated icosahedron.

/** Face centres: 12 pentagons (first) and 20 hexagons. */
const std::array<Vec3, 32>& ballFaces() {
    static const std::array<Vec3, 32> faces = [] {
        std::array<Vec3, 32> f{};
        const float g = (1 + std::sqrt(5.0f)) / 2, ig = 1 / g;
        int n = 0;
        // These four passes fill slots 0 to 11 and the next loop adds five directions per pass for
        // slots 12 to 31. The order matters, because ballSample() paints any index below 12 as a
        // dark panel.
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
    // Lifts the disc point onto the front half of the unit sphere, which makes it the surface
    // normal as well.
    float z = std::sqrt(1 - rr);
    Vec3 n(u, v, z);
    // Only the panel lookup uses the turned direction. The lighting below uses n, so changing the
    // angles turns the pattern and leaves the highlight in place.
    Vec3 m = turn(n, 0.55f, 0.35f);
    const auto& faces = ballFaces();
    // Starts below any dot product of unit vectors, so the first two faces always replace these
    // values. The largest dot product is the nearest face and the second largest its closest
    // rival.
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
    // At a seam both faces are equally near and the gap is 0. The min() keeps rounding from
    // pushing acos() outside its domain.
    float gap = (std::acos(std::min(1.0f, d2)) - std::acos(std::min(1.0f, d1))) * 0.5f;  // radians to the seam
    Color panel = best < 12 ? Color::hex(0x161b24) : Color::hex(0xf3f5f8);
    // Full seam colour up to a gap of 0.010 radians, fading to none at 0.022.
    float seam = 1 - smooth(0.010f, 0.022f, gap);
    Color base = mix(panel, best < 12 ? Color::hex(0x0b0e13) : Color::hex(0x8d96a3), seam);
    Vec3 light = Vec3(-0.45f, 0.62f, 0.64f).normalized();
    float lambert = std::max(0.0f, Vec3::dot(n, light));
    // The half vector between the light and the viewer, who looks along z; the power of 48 keeps
    // the highlight small.
    Vec3 h = (light + Vec3(0, 0, 1)).normalized();
    float spec = std::pow(std::max(0.0f, Vec3::dot(n, h)), 48.0f) * 0.65f;
    // Zero at the middle of the disc, where z is 1, and rising to 1 at its edge.
    float rim = (1 - z) * (1 - z);
    Color c = scaled(base, 0.28f + 0.78f * lambert);
    c = plus(c, Color::hex(0x5a8ccc), rim * 0.22f * (v < 0 ? 1.0f : 0.4f));  // stadium light from below
    c = plus(c, Color::white(), spec);
    return Color(c.r, c.g, c.b, 1);
}

/** Whether a point of the ball's disc lies well away from its rim and from every seam, so one sample
 *  is enough there (margin in pixels, radius r). */
bool ballInterior(float u, float v, float r, float margin) {
    float rr = u * u + v * v;
    if (rr >= 1 || (1 - std::sqrt(rr)) * r < margin) return false;
    // The angles here and the 0.022 below must match ballSample(), or seams would fall into the
    // area that gets a single sample.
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
    // Dividing by the radius turns the pixel margin into an approximate angle: 1.5 pixels on a
    // ball of radius 100 is 0.015 radians.
    return gap > 0.022f + margin / r;
}

/** Paints a ball of radius r (pixels) at c, supersampled 3 x 3 near its rim and seams. */
void paintBall(Painter& p, Vec2 c, float r) {
    // The area is one pixel larger than the ball on each side so that its softened edge is not cut
    // off.
    p.shade(Rect(c.x - r - 1, c.y - r - 1, 2 * r + 2, 2 * r + 2), [&](Vec2 px) {
        const float u = (px.x - c.x) / r, v = (c.y - px.y) / r;
        if (ballInterior(u, v, r, 1.5f)) return ballSample(u, v);
        Color acc(0, 0, 0, 0);
        for (int sy = 0; sy < 3; ++sy)
            for (int sx = 0; sx < 3; ++sx) {
                // The samples sit at -1/3, 0 and +1/3 of a pixel from the pixel's centre in each
                // direction.
                float x = px.x - 0.5f + (static_cast<float>(sx) + 0.5f) / 3, y = px.y - 0.5f + (static_cast<float>(sy) + 0.5f) / 3;
                Color s = ballSample((x - c.x) / r, (c.y - y) / r);
                acc = Color(acc.r + s.r * s.a, acc.g + s.g * s.a, acc.b + s.b * s.a, acc.a + s.a);
            }
        if (acc.a <= 0) return Color::clear();
        // Colour is averaged over the covered samples only and alpha over all nine. With three
        // samples inside the ball, alpha is 1/3 and the colour is undimmed, so no dark fringe
        // appears.
        return Color(acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / 9);
    });
}

// ---- The backdrop, designed in reference units (720 x 1280, y down) and painted at the texture's scale.

constexpr float REF_W = 720, REF_H = 1280;
constexpr float HORIZON = 470;      ///< reference y of the pitch's vanishing line (behind the stands)
constexpr float PITCH_TOP = 566;    ///< reference y where the pitch meets the advertising boards
constexpr float FOCAL = 900;        ///< focal length, reference units
constexpr float CAM_HEIGHT = 14;    ///< camera height above the pitch, metres
constexpr float CENTRE_Z = 90;      ///< distance of the centre spot from the camera, metres
constexpr float LINE_W = 0.14f;     ///< width of the painted lines, metres
const Vec2 kLamps[2] = {{92, 128}, {628, 128}};  ///< the floodlights' heads, reference units

/** Coverage of a line of width LINE_W at signed distance d (metres) for a pixel that spans ext metres. */
float lineCoverage(float d, float ext) {
    ext = std::max(ext, 1e-4f);
    // Intersects the pixel's span with the line's. A pixel spanning 0.28 m centred on the 0.14 m
    // line gives 0.14 / 0.28 = 0.5; without overlap the difference is negative and clamps to 0.
    float lo = std::max(d - ext * 0.5f, -LINE_W * 0.5f), hi = std::min(d + ext * 0.5f, LINE_W * 0.5f);
    return clamp01((hi - lo) / ext);
}

/** How much of the pitch markings covers a ground point (x across, z away from the camera; metres). */
float markings(float x, float z, float extX, float extZ) {
    // Coverages are combined with max() rather than added, so crossings are no brighter than the
    // lines themselves.
    float cov = 0;
    auto hline = [&](float lineZ, float x0, float x1) {
        if (x >= x0 && x <= x1) cov = std::max(cov, lineCoverage(z - lineZ, extZ));
    };
    auto vline = [&](float lineX, float z0, float z1) {
        if (z >= z0 && z <= z1) cov = std::max(cov, lineCoverage(x - lineX, extX));
    };
    auto circle = [&](float cx, float cz, float r, float minZ) {
        float dx = x - cx, dz = z - cz, d = std::sqrt(dx * dx + dz * dz);
        // The centre has no direction to project the pixel on and would divide by zero. Points
        // nearer than minZ are left out, which is how the penalty arc loses the part inside its
        // box.
        if (d < 1e-4f || z < minZ) return;
        float ext = (std::fabs(dx) * extX + std::fabs(dz) * extZ) / d;
        cov = std::max(cov, lineCoverage(d - r, ext));
    };
    // With the centre spot at 90 m these come to 37.5 m for the near goal line, 54 m for the
    // penalty box and 43 m for the small box.
    const float half = 34, nearGoal = CENTRE_Z - 52.5f, box = nearGoal + 16.5f, six = nearGoal + 5.5f;
    hline(CENTRE_Z, -half, half);
    circle(0, CENTRE_Z, 9.15f, -1e9f);
    // The touchlines run on without a far goal line. That line would lie at 142.5 m, while the
    // farthest grass drawn, at PITCH_TOP, is 131.25 m away.
    vline(-half, nearGoal, 1e9f);
    vline(half, nearGoal, 1e9f);
    hline(nearGoal, -half, half);
    hline(box, -20.16f, 20.16f);
    vline(-20.16f, nearGoal, box);
    vline(20.16f, nearGoal, box);
    hline(six, -9.16f, 9.16f);
    vline(-9.16f, nearGoal, six);
    vline(9.16f, nearGoal, six);
    circle(0, nearGoal + 11, 9.15f, box);  // the arc outside the box
    // The spots.
    auto spot = [&](float cz) {
        float dx = x, dz = z - cz;
        // The added 0.5 centres the soft edge on the spot's 0.22 m radius, about one pixel wide.
        cov = std::max(cov, clamp01((0.22f - std::sqrt(dx * dx + dz * dz)) / std::max(extX, 1e-4f) + 0.5f));
    };
    spot(CENTRE_Z);
    spot(nearGoal + 11);
    return cov;
}

/** Floodlight beams reaching a reference point. */
float beams(Vec2 p) {
    float sum = 0;
    for (const Vec2& lamp : kLamps) {
        Vec2 axis = (Vec2(360, 930) - lamp).normalized();
        Vec2 d = p - lamp;
        float along = Vec2::dot(d, axis);
        if (along <= 0) continue;
        // The cross product with the unit axis gives the distance from the beam's middle line.
        float across = std::fabs(d.x * axis.y - d.y * axis.x);
        // The beam widens with distance: 300 units from the lamp the spread is 40 + 90 = 130, and
        // light 130 units off the axis has dropped to 1/e of the middle.
        float spread = 40 + along * 0.30f;
        sum += std::exp(-(across * across) / (spread * spread)) * std::exp(-along / 1500.0f);
    }
    return sum;
}

Color crowdColour(float h) {
    static const Color shirts[] = {Color::hex(0xc8d3e0), Color::hex(0x3d6fb8), Color::hex(0xb84545), Color::hex(0xe0b84a),
                                   Color::hex(0x3b8a5a), Color::hex(0x8a93a3), Color::hex(0x2a4a7a)};
    // The factor stays just below 7 because h can be exactly 1, which must still give index 6, the
    // last shirt.
    return shirts[static_cast<int>(h * 6.999f)];
}

/** The colour of one reference point of the backdrop. */
Color backdropAt(Vec2 p) {
    // The bowl is 0 at the middle and 26 at x = 0 or 720, so the top of the stands rises from y =
    // 392 to 366 at the sides.
    float bowl = 26 * ((p.x - 360) / 360) * ((p.x - 360) / 360);  // the stands curve up towards the sides
    float standsTop = 392 - bowl, tierLine = 478 - bowl * 0.5f, boards = PITCH_TOP - 20;
    float light = beams(p);
    Color c;
    if (p.y < standsTop) {
        // Night sky, lighter towards the stands, with the floodlights' haze.
        float t = clamp01(p.y / standsTop);
        c = mix(Color::hex(0x050b15), Color::hex(0x14304c), t * t);
        for (const Vec2& lamp : kLamps) {
            float d = Vec2::distance(p, lamp);
            c = plus(c, Color::hex(0x9cc4ff), std::exp(-d / 150.0f) * 0.35f);
        }
        c = plus(c, Color::hex(0x9cc4ff), light * 0.05f);
    } else if (p.y < boards) {
        // Two tiers of stands with the crowd.
        bool upper = p.y < tierLine;
        Color stand = upper ? Color::hex(0x0d1c2d) : Color::hex(0x10243a);
        const float cell = 7;
        // Adding the bowl to y makes the rows of seats follow the curve of the stands.
        int cx = static_cast<int>(std::floor(p.x / cell)), cy = static_cast<int>(std::floor((p.y + bowl) / cell));
        float fx = p.x - (static_cast<float>(cx) + 0.5f) * cell, fy = (p.y + bowl) - (static_cast<float>(cy) + 0.5f) * cell;
        float h = hash01(cx, cy, 7);
        // Different salts give each seat a shift that is unrelated to its colour: up to 1.25 units
        // sideways and 1 unit up or down.
        float jx = (hash01(cx, cy, 11) - 0.5f) * 2.5f, jy = (hash01(cx, cy, 13) - 0.5f) * 2.0f;
        // A spectator is solid up to 0.9 units from its centre and fades out at 2.2.
        float dot = clamp01((2.2f - std::sqrt((fx - jx) * (fx - jx) + (fy - jy) * (fy - jy))) / 1.3f);
        float lit = (upper ? 0.30f : 0.45f) + light * 0.55f;
        // Seats whose hash is at most 0.08, about one in twelve, stay empty.
        c = mix(stand, scaled(crowdColour(h), lit), dot * (h > 0.08f ? 0.9f : 0.0f));
        // The roof's edge and the tier's rail catch the light.
        c = plus(c, Color::hex(0x7fa8d8), std::exp(-std::fabs(p.y - standsTop) / 3.0f) * 0.35f);
        c = plus(c, Color::hex(0x7fa8d8), std::exp(-std::fabs(p.y - tierLine) / 2.0f) * 0.18f);
        c = scaled(c, 0.8f + 0.2f * clamp01((p.y - standsTop) / 120));
    } else if (p.y < PITCH_TOP) {
        // Advertising boards: a glowing strip.
        float t = (p.y - boards) / (PITCH_TOP - boards);
        // The pattern repeats every 180 units, half in each colour.
        float seg = std::fmod(p.x + 2000, 180.0f) / 180.0f;
        Color board = seg < 0.5f ? Color::hex(0x1f5fa8) : Color::hex(0x178a55);
        c = mix(scaled(board, 1.15f), scaled(board, 0.55f), t);
        c = plus(c, Color::white(), std::exp(-std::fabs(t - 0.35f) * 10) * 0.12f);
    } else {
        // The pitch in perspective.
        float z = FOCAL * CAM_HEIGHT / (p.y - HORIZON);
        float x = (p.x - 360) * z / FOCAL;
        const float refPerPx = REF_W / static_cast<float>(StartArt::BACKDROP_W);
        // Ground size of one texture pixel, needed to soften the lines. Depth grows with the
        // square of z: at 90 m one reference unit covers 0.1 m across but about 0.64 m in depth.
        float extX = z / FOCAL * refPerPx, extZ = z * z / (FOCAL * CAM_HEIGHT) * refPerPx;
        // Allows 3 m of striped grass beyond the touchlines and 3.5 m behind the near goal line.
        bool onPitch = std::fabs(x) < 37 && z > CENTRE_Z - 56;
        // Stripes of 5.25 m counted from the centre spot put exactly ten in each half, so stripe
        // edges fall on the halfway and goal lines.
        int stripe = static_cast<int>(std::floor((z - CENTRE_Z) / 5.25f + 1000));
        Color grass = stripe % 2 ? Color::hex(0x2a8a44) : Color::hex(0x237a3b);
        if (!onPitch) grass = Color::hex(0x1c6533);
        const float px = (p.x - 360) / 430, py = (p.y - 760) / 420;
        float pool = std::exp(-px * px - py * py);
        c = scaled(grass, 0.42f + 0.62f * pool);
        c = plus(c, Color::hex(0xb8d8ff), light * 0.10f);
        float lines = markings(x, z, extX, extZ);
        c = mix(c, scaled(Color::hex(0xe8f2e8), 0.55f + 0.45f * pool), lines * 0.85f);
        // Haze starts at 30 m and would reach its full 0.55 at 140 m.
        float fog = std::pow(clamp01((z - 30) / 110), 1.3f) * 0.55f;
        c = mix(c, Color::hex(0x1d3b52), fog);
        // A soft shadow of the boards on the first metres of grass.
        c = scaled(c, 1 - 0.25f * std::exp(-(p.y - PITCH_TOP) / 6));
    }
    // Vignette: the edges and the bottom fall off so the buttons stand out.
    float vx = (p.x - 360) / 520, vy = (p.y - 640) / 900;
    // The two terms can take away at most 0.55 and 0.25, so the factor never drops below 0.2.
    float vig = 1 - 0.55f * clamp01(vx * vx + vy * vy) - 0.25f * smooth(980, 1280, p.y);
    c = scaled(c, vig);
    float grain = (hash01(static_cast<int>(p.x * 3), static_cast<int>(p.y * 3), 3) - 0.5f) * 0.012f;
    return Color(clamp01(c.r + grain), clamp01(c.g + grain), clamp01(c.b + grain), 1);
}

/** A floodlight head: a panel of lamps with its mast and bloom (reference units, then scaled). */
void paintFloodlight(Painter& p, Vec2 head, float s) {
    Vec2 h = head * s;
    // The mast leans outwards on either side and is painted before the panel, which then covers
    // its upper end.
    p.line(Vec2(h.x, h.y + 20 * s), Vec2(h.x + (head.x < 360 ? -6 : 6) * s, 392 * s), 7 * s, Color::hex(0x1a2b3d));
    Rect panel(h.x - 52 * s, h.y - 26 * s, 104 * s, 52 * s);
    p.roundRect(panel, 6 * s, Color::hex(0x22384f));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            Vec2 lamp(panel.x + (12 + static_cast<float>(c) * 20) * s, panel.y + (10 + static_cast<float>(r) * 16) * s);
            p.circle(lamp, 6.5f * s, Color::hex(0xf4f8ff));
        }
    // Bloom.
    Rect box(h.x - 170 * s, h.y - 170 * s, 340 * s, 340 * s);
    // For the left lamp this box starts at x = -78 and y = -42 in reference units, so add() is
    // also called with coordinates outside the picture.
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
            float d = Vec2::distance(Vec2(static_cast<float>(x), static_cast<float>(y)), h) / s;
            p.add(x, y, Color::hex(0xd8e8ff), std::exp(-d / 38.0f) * 0.55f + std::exp(-d / 110.0f) * 0.12f);
        }
}

std::shared_ptr<Sprite> makeBackdrop() {
    const int W = StartArt::BACKDROP_W, H = StartArt::BACKDROP_H;
    const float s = static_cast<float>(W) / REF_W;
    Painter p(W, H, Color::black());
    // Dividing by s turns pixels into reference units, so backdropAt() needs no change when the
    // texture size does.
    p.shade(Rect(0, 0, static_cast<float>(W), static_cast<float>(H)), [&](Vec2 px) { return backdropAt(px / s); });
    for (const Vec2& lamp : kLamps) paintFloodlight(p, lamp, s);
    (void)REF_H;
    return spriteOf(p, "startBackdrop", s);
}

// ---- The emblem and its light burst.

std::shared_ptr<Sprite> makeEmblem() {
    const float N = StartArt::EMBLEM_PX, c = N * 0.5f;
    Painter p(StartArt::EMBLEM_PX, StartArt::EMBLEM_PX);
    const Vec2 centre(c, c);
    // Outer glow and a dark backing disc.
    p.shade(Rect(0, 0, N, N), [&](Vec2 px) {
        float d = Vec2::distance(px, centre) / c;
        // The glow is limited to the outer fifth of the radius; the disc and ring painted next
        // cover its inner part.
        return Color::hex(0xffd46a, clamp01((1 - d) * 2.2f) * 0.35f * (d > 0.8f ? 1.0f : 0.0f));
    });
    p.circle(centre, c * 0.93f, Color::hex(0x0a1420));
    // The gold ring: a bevel from light at the top to deep gold at the bottom.
    const float ringR = c * 0.86f, ringW = c * 0.11f;
    p.fill([&](Vec2 q) { return std::fabs(Painter::sdCircle(q, centre, ringR)) - ringW * 0.5f; }, Rect(0, 0, N, N),
           Color::hex(0x8a5a12));
    p.shade(Rect(0, 0, N, N), [&](Vec2 q) {
        // Adding 2.5 pulls the bright gold in by 2.5 pixels on both edges, so the darker ring
        // painted before it remains as an outline.
        float d = std::fabs(Painter::sdCircle(q, centre, ringR)) - ringW * 0.5f + 2.5f;
        float cov = clamp01(0.5f - d);
        if (cov <= 0) return Color::clear();
        float t = clamp01((q.y - (c - ringR)) / (2 * ringR));
        Color g = mix(Color::hex(0xffe9a0), Color::hex(0xd08f1c), t);
        float across = (Vec2::distance(q, centre) - ringR) / (ringW * 0.5f);  // -1 inside .. 1 outside
        // The shine peaks slightly inside the middle of the ring's width, at across = -0.35.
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
        // The squared cosine of eight times the angle has 16 peaks around the circle, one for each
        // ray.
        float c2 = std::cos(ang * 8);
        c2 *= c2;
        float ray = c2 * c2 * c2;  // |cos|^6: narrow rays
        // Falls to 0 at the rim, so the square texture shows no border.
        float fall = (1 - r) * std::sqrt(1 - r);
        float a = (ray * 0.55f + 0.18f) * fall + std::exp(-r * r * 18) * 0.5f;
        return Color::hex(0xffe3a0, clamp01(a));
    });
    return spriteOf(p, "lightRays", N / 640.0f);
}

// ---- Icons (designed on a 96 x 96 grid).

std::shared_ptr<Sprite> makeIcon(MenuIcon which) {
    const float k = static_cast<float>(StartArt::ICON_PX) / 96.0f;
    Painter p(StartArt::ICON_PX, StartArt::ICON_PX);
    const Color w = Color::white();
    auto P = [k](float x, float y) { return Vec2(x * k, y * k); };
    const Rect all(0, 0, static_cast<float>(StartArt::ICON_PX), static_cast<float>(StartArt::ICON_PX));
    auto speaker = [&] {
        std::vector<Vec2> body = {P(16, 37), P(31, 37), P(50, 20), P(50, 76), P(31, 59), P(16, 59)};
        // Subtracting a constant from the distance grows the shape by that amount and rounds its
        // corners.
        p.fill([&](Vec2 q) { return Painter::sdPolygon(q, body) - 2.5f * k; }, all, w);
    };
    switch (which) {
    case MenuIcon::SoundOn:
        speaker();
        p.arc(P(50, 48), 15 * k, 6 * k, -42, 42, w);
        p.arc(P(50, 48), 28 * k, 6 * k, -45, 45, w);
        break;
    case MenuIcon::SoundOff:
        speaker();
        p.line(P(62, 37), P(82, 59), 7 * k, w);
        p.line(P(82, 37), P(62, 59), 7 * k, w);
        break;
    case MenuIcon::Like: {
        std::vector<Vec2> tip = {P(19.5f, 45), P(76.5f, 45), P(48, 78)};
        p.fill(
            [&](Vec2 q) {
                float a = Painter::sdCircle(q, P(35, 36), 16.5f * k), b = Painter::sdCircle(q, P(61, 36), 16.5f * k);
                // The smallest distance is the union of the shapes: two circles for the lobes and
                // a triangle for the point.
                return std::min({a, b, Painter::sdPolygon(q, tip) - 1.5f * k});
            },
            all, w);
        break;
    }
    case MenuIcon::Language: {
        const Vec2 c = P(48, 48);
        const float r = 31 * k, lw = 5 * k;
        p.ring(c, r, lw, w);
        p.fill(
            [&](Vec2 q) {
                Vec2 d = q - c;
                // The value is 1 on an ellipse with half axes 13.5 and 31. Multiplying e - 1 by
                // 13.5 gives the true distance only along the short axis, so the stroke widens
                // towards the poles.
                float e = std::sqrt((d.x / (13.5f * k)) * (d.x / (13.5f * k)) + (d.y / (31 * k)) * (d.y / (31 * k)));
                return std::fabs((e - 1) * 13.5f * k) - lw * 0.5f;
            },
            all, w);
        p.line(P(48, 17), P(48, 79), lw, w);
        p.line(P(17, 48), P(79, 48), lw, w);
        for (float dy : {-15.0f, 15.0f}) {
            // Half the circle's chord at that height, less 3 to end inside the ring: sqrt(961 -
            // 225) - 3 is about 24.1.
            float hx = std::sqrt(31 * 31 - dy * dy) - 3;
            p.line(P(48 - hx, 48 + dy), P(48 + hx, 48 + dy), lw * 0.9f, w);
        }
        break;
    }
    case MenuIcon::Replay: {
        const Vec2 c = P(48, 48);
        p.arc(c, 29 * k, 7 * k, -150, 150, w);
        // Arrowhead at the arc's upper end, pointing along the turn.
        float a = 150 * kPi / 180;
        // Angles start at the right and y points down, hence the minus sign; the arc's end lies
        // near (22.9, 33.5) on the grid.
        Vec2 tipBase(c.x + std::cos(a) * 29 * k, c.y - std::sin(a) * 29 * k);
        p.polygon({tipBase + P(-12, -6), tipBase + P(12, -6), tipBase + P(-2, 13)}, w);
        p.fill([&](Vec2 q) { return Painter::sdPolygon(q, {P(40, 34), P(64, 48), P(40, 62)}) - 2.5f * k; }, all, w);
        break;
    }
    case MenuIcon::GamesService: {
        Rect body(14 * k, 30 * k, 68 * k, 34 * k);
        p.fill(
            [&](Vec2 q) {
                float shape = std::min({Painter::sdRoundRect(q, body, 17 * k), Painter::sdCircle(q, P(27, 60), 13 * k),
                                        Painter::sdCircle(q, P(69, 60), 13 * k)});
                float pad = std::min(Painter::sdRoundRect(q, Rect(22 * k, 44 * k, 20 * k, 6 * k), 1.5f * k),
                                     Painter::sdRoundRect(q, Rect(29 * k, 37 * k, 6 * k, 20 * k), 1.5f * k));
                float btns = std::min(Painter::sdCircle(q, P(62, 42), 4.2f * k), Painter::sdCircle(q, P(70, 50), 4.2f * k));
                // Taking the maximum with a negated distance cuts that shape out, so the cross and
                // the two buttons become transparent holes.
                return std::max(shape, -std::min(pad, btns));
            },
            all, w);
        break;
    }
    case MenuIcon::Close:
        p.line(P(27, 27), P(69, 69), 9 * k, w);
        p.line(P(69, 27), P(27, 69), 9 * k, w);
        break;
    case MenuIcon::Check:
        p.line(P(22, 50), P(40, 68), 11 * k, w);
        p.line(P(40, 68), P(75, 30), 11 * k, w);
        break;
    case MenuIcon::Star:
        p.star(P(48, 50), 44 * k, 19 * k, 0, w);
        break;
    }
    // The scale makes every icon 96 units wide whatever ICON_PX is.
    return spriteOf(p, "icon", k);
}

// ---- Flags (120 x 80, rounded corners and a light gloss).

void finishFlag(Painter& p) {
    const float W = StartArt::FLAG_W, H = StartArt::FLAG_H;
    p.shade(Rect(0, 0, W, H), [&](Vec2 q) { return Color::white().withAlpha(0.16f * (1 - q.y / (H * 0.55f)) * (q.y < H * 0.55f ? 1.0f : 0.0f)); });
    p.fill([&](Vec2 q) { return std::fabs(Painter::sdRoundRect(q, Rect(0.5f, 0.5f, W - 1, H - 1), 9)) - 0.75f; },
           Rect(0, 0, W, H), Color(0, 0, 0, 0.25f));
    // The mask comes last so that the gloss and the outline are cut to the rounded corners too.
    p.mask([&](Vec2 q) { return Painter::sdRoundRect(q, Rect(0, 0, W, H), 9); });
}

/** Rotation that points a star of the Chinese flag at a point. */
float pointAt(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    // Degrees clockwise from straight up, with y pointing down. From (40, 8) to (20, 20) the
    // difference is (-20, 12), which gives about -121.
    return std::atan2(d.x, -d.y) * 180 / kPi;
}

std::shared_ptr<Sprite> makeFlag(int id) {
    const float W = StartArt::FLAG_W, H = StartArt::FLAG_H;
    Painter p(StartArt::FLAG_W, StartArt::FLAG_H);
    const Rect all(0, 0, W, H);
    switch (id) {
    case 1: {  // United Kingdom
        const Color blue = Color::hex(0x012169), red = Color::hex(0xc8102e);
        p.roundRect(all, 0, blue);
        // Later strokes cover earlier ones, so the order is white diagonals, red diagonals, white
        // cross, red cross.
        p.line(Vec2(0, 0), Vec2(W, H), 16, Color::white());
        p.line(Vec2(W, 0), Vec2(0, H), 16, Color::white());
        p.line(Vec2(0, 0), Vec2(W, H), 5.5f, red);
        p.line(Vec2(W, 0), Vec2(0, H), 5.5f, red);
        p.roundRect(Rect(W / 2 - 13, 0, 26, H), 0, Color::white());
        p.roundRect(Rect(0, H / 2 - 13, W, 26), 0, Color::white());
        p.roundRect(Rect(W / 2 - 7.5f, 0, 15, H), 0, red);
        p.roundRect(Rect(0, H / 2 - 7.5f, W, 15), 0, red);
        break;
    }
    case 2: {  // China
        p.roundRect(all, 0, Color::hex(0xde2910));
        const Color gold = Color::hex(0xffde00);
        const Vec2 big(20, 20);
        p.star(big, 12, 4.6f, 0, gold);
        for (Vec2 s : {Vec2(40, 8), Vec2(48, 16), Vec2(48, 28), Vec2(40, 36)}) p.star(s, 4.2f, 1.6f, pointAt(s, big), gold);
        break;
    }
    case 3:  // Spain
        p.roundRect(all, 0, Color::hex(0xaa151b));
        p.roundRect(Rect(0, H * 0.25f, W, H * 0.5f), 0, Color::hex(0xf1bf00));
        break;
    case 4: {  // Brazil
        p.roundRect(all, 0, Color::hex(0x009c3b));
        p.polygon({Vec2(W / 2, 8), Vec2(W - 10, H / 2), Vec2(W / 2, H - 8), Vec2(10, H / 2)}, Color::hex(0xffdf00));
        const Vec2 c(W / 2, H / 2);
        p.circle(c, 17, Color::hex(0x002776));
        // The maximum intersects the disc with a ring 4.4 wide around a centre below it, which
        // leaves a curved band that ends at the disc's edge.
        p.fill([&](Vec2 q) { return std::max(Painter::sdCircle(q, c, 17), std::fabs(Painter::sdCircle(q, Vec2(W / 2 - 8, H / 2 + 44), 46)) - 2.2f); },
               all, Color::white());
        break;
    }
    case 5:  // Italy
        // The extra half pixel runs under the next stripe, so the softened edges leave no gap
        // between the colours.
        p.roundRect(Rect(0, 0, W / 3 + 0.5f, H), 0, Color::hex(0x008c45));
        p.roundRect(Rect(W / 3, 0, W / 3 + 0.5f, H), 0, Color::hex(0xf4f5f0));
        p.roundRect(Rect(2 * W / 3, 0, W / 3, H), 0, Color::hex(0xcd212a));
        break;
    default:
        // An unknown id has no flag, and the null is returned before any finishing work.
        return nullptr;
    }
    finishFlag(p);
    return spriteOf(p, "flag", 1);
}

} // namespace

namespace {
/** The painted pictures, made on first use. */
struct Cache {
    std::shared_ptr<Sprite> backdrop, emblem, rays;
    std::map<MenuIcon, std::shared_ptr<Sprite>> icons;
    std::map<int, std::shared_ptr<Sprite>> flags;
};
Cache& cache() {
    static Cache c;
    return c;
}
} // namespace

const std::shared_ptr<Sprite>& StartArt::backdrop() {
    if (!cache().backdrop) cache().backdrop = makeBackdrop();
    return cache().backdrop;
}

const std::shared_ptr<Sprite>& StartArt::emblem() {
    if (!cache().emblem) cache().emblem = makeEmblem();
    return cache().emblem;
}

const std::shared_ptr<Sprite>& StartArt::lightRays() {
    if (!cache().rays) cache().rays = makeLightRays();
    return cache().rays;
}

const std::shared_ptr<Sprite>& StartArt::icon(MenuIcon which) {
    auto& icons = cache().icons;
    auto it = icons.find(which);
    // A map keeps its elements in place, so returned references stay valid while further icons are
    // added.
    if (it == icons.end()) it = icons.emplace(which, makeIcon(which)).first;
    return it->second;
}

std::shared_ptr<Sprite> StartArt::flag(int langID) {
    auto& flags = cache().flags;
    auto it = flags.find(langID);
    // The null for an unknown id is cached as well, so callers must test the result, and asking
    // again does not start another painting.
    if (it == flags.end()) it = flags.emplace(langID, makeFlag(langID)).first;
    return it->second;
}

void StartArt::repaint() {
    // This destroys the map entries, so references obtained from icon() before it must not be used
    // afterwards. A caller holding its own shared pointer keeps the old sprite alive.
    cache() = Cache{};
    backdrop();
    emblem();
    lightRays();
    // A new MenuIcon value has to be added here to be painted ahead; otherwise it is painted on
    // first use.
    for (MenuIcon i : {MenuIcon::SoundOn, MenuIcon::SoundOff, MenuIcon::Like, MenuIcon::Language, MenuIcon::Replay,
                       MenuIcon::GamesService, MenuIcon::Close, MenuIcon::Check, MenuIcon::Star})
        icon(i);
    // The range must follow the cases in makeFlag().
    for (int id = 1; id <= 5; ++id) flag(id);
}
