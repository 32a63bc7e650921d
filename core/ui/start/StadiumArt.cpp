// The title screen's backdrop: a night stadium under floodlights, its stands and crowd, and
// the pitch in perspective with its markings drawn in metres.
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

// ---- The backdrop, designed in reference units (720 x 1280, y down) and painted at the texture's scale.

constexpr float REF_W = 720, REF_H = 1280;
constexpr float HORIZON = 470;                   ///< reference y of the pitch's vanishing line (behind the stands)
constexpr float PITCH_TOP = 566;                 ///< reference y where the pitch meets the advertising boards
constexpr float FOCAL = 900;                     ///< focal length, reference units
constexpr float CAM_HEIGHT = 14;                 ///< camera height above the pitch, metres
constexpr float CENTRE_Z = 90;                   ///< distance of the centre spot from the camera, metres
constexpr float LINE_W = 0.14f;                  ///< width of the painted lines, metres
const Vec2 kLamps[2] = {{92, 128}, {628, 128}};  ///< the floodlights' heads, reference units

/** Coverage of a line of width LINE_W at signed distance d (metres) for a pixel that spans ext metres. */
float lineCoverage(float d, float ext) {
    ext = std::max(ext, 1e-4f);
    float lo = std::max(d - ext * 0.5f, -LINE_W * 0.5f), hi = std::min(d + ext * 0.5f, LINE_W * 0.5f);
    return clamp01((hi - lo) / ext);
}

/** How much of the pitch markings covers a ground point (x across, z away from the camera; metres). */
float markings(float x, float z, float extX, float extZ) {
    float cov = 0;
    auto hline = [&](float lineZ, float x0, float x1) {
        if (x >= x0 && x <= x1) cov = std::max(cov, lineCoverage(z - lineZ, extZ));
    };
    auto vline = [&](float lineX, float z0, float z1) {
        if (z >= z0 && z <= z1) cov = std::max(cov, lineCoverage(x - lineX, extX));
    };
    auto circle = [&](float cx, float cz, float r, float minZ) {
        float dx = x - cx, dz = z - cz, d = std::sqrt(dx * dx + dz * dz);
        if (d < 1e-4f || z < minZ) return;
        float ext = (std::fabs(dx) * extX + std::fabs(dz) * extZ) / d;
        cov = std::max(cov, lineCoverage(d - r, ext));
    };
    const float half = 34, nearGoal = CENTRE_Z - 52.5f, box = nearGoal + 16.5f, six = nearGoal + 5.5f;
    hline(CENTRE_Z, -half, half);
    circle(0, CENTRE_Z, 9.15f, -1e9f);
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
        float across = std::fabs(d.x * axis.y - d.y * axis.x);
        float spread = 40 + along * 0.30f;
        sum += std::exp(-(across * across) / (spread * spread)) * std::exp(-along / 1500.0f);
    }
    return sum;
}

Color crowdColour(float h) {
    static const Color shirts[] = {Color::hex(0xc8d3e0), Color::hex(0x3d6fb8), Color::hex(0xb84545),
                                   Color::hex(0xe0b84a), Color::hex(0x3b8a5a), Color::hex(0x8a93a3),
                                   Color::hex(0x2a4a7a)};
    return shirts[static_cast<int>(h * 6.999f)];
}

/** The colour of one reference point of the backdrop. */
Color backdropAt(Vec2 p) {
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
        int cx = static_cast<int>(std::floor(p.x / cell)), cy = static_cast<int>(std::floor((p.y + bowl) / cell));
        float fx = p.x - (static_cast<float>(cx) + 0.5f) * cell,
              fy = (p.y + bowl) - (static_cast<float>(cy) + 0.5f) * cell;
        float h = hash01(cx, cy, 7);
        float jx = (hash01(cx, cy, 11) - 0.5f) * 2.5f, jy = (hash01(cx, cy, 13) - 0.5f) * 2.0f;
        float dot = clamp01((2.2f - std::sqrt((fx - jx) * (fx - jx) + (fy - jy) * (fy - jy))) / 1.3f);
        float lit = (upper ? 0.30f : 0.45f) + light * 0.55f;
        c = mix(stand, scaled(crowdColour(h), lit), dot * (h > 0.08f ? 0.9f : 0.0f));
        // The roof's edge and the tier's rail catch the light.
        c = plus(c, Color::hex(0x7fa8d8), std::exp(-std::fabs(p.y - standsTop) / 3.0f) * 0.35f);
        c = plus(c, Color::hex(0x7fa8d8), std::exp(-std::fabs(p.y - tierLine) / 2.0f) * 0.18f);
        c = scaled(c, 0.8f + 0.2f * clamp01((p.y - standsTop) / 120));
    } else if (p.y < PITCH_TOP) {
        // Advertising boards: a glowing strip.
        float t = (p.y - boards) / (PITCH_TOP - boards);
        float seg = std::fmod(p.x + 2000, 180.0f) / 180.0f;
        Color board = seg < 0.5f ? Color::hex(0x1f5fa8) : Color::hex(0x178a55);
        c = mix(scaled(board, 1.15f), scaled(board, 0.55f), t);
        c = plus(c, Color::white(), std::exp(-std::fabs(t - 0.35f) * 10) * 0.12f);
    } else {
        // The pitch in perspective.
        float z = FOCAL * CAM_HEIGHT / (p.y - HORIZON);
        float x = (p.x - 360) * z / FOCAL;
        const float refPerPx = REF_W / static_cast<float>(StartArt::BACKDROP_W);
        float extX = z / FOCAL * refPerPx, extZ = z * z / (FOCAL * CAM_HEIGHT) * refPerPx;
        bool onPitch = std::fabs(x) < 37 && z > CENTRE_Z - 56;
        int stripe = static_cast<int>(std::floor((z - CENTRE_Z) / 5.25f + 1000));
        Color grass = stripe % 2 ? Color::hex(0x2a8a44) : Color::hex(0x237a3b);
        if (!onPitch) grass = Color::hex(0x1c6533);
        const float px = (p.x - 360) / 430, py = (p.y - 760) / 420;
        float pool = std::exp(-px * px - py * py);
        c = scaled(grass, 0.42f + 0.62f * pool);
        c = plus(c, Color::hex(0xb8d8ff), light * 0.10f);
        float lines = markings(x, z, extX, extZ);
        c = mix(c, scaled(Color::hex(0xe8f2e8), 0.55f + 0.45f * pool), lines * 0.85f);
        float fog = std::pow(clamp01((z - 30) / 110), 1.3f) * 0.55f;
        c = mix(c, Color::hex(0x1d3b52), fog);
        // A soft shadow of the boards on the first metres of grass.
        c = scaled(c, 1 - 0.25f * std::exp(-(p.y - PITCH_TOP) / 6));
    }
    // Vignette: the edges and the bottom fall off so the buttons stand out.
    float vx = (p.x - 360) / 520, vy = (p.y - 640) / 900;
    float vig = 1 - 0.55f * clamp01(vx * vx + vy * vy) - 0.25f * smooth(980, 1280, p.y);
    c = scaled(c, vig);
    float grain = (hash01(static_cast<int>(p.x * 3), static_cast<int>(p.y * 3), 3) - 0.5f) * 0.012f;
    return Color(clamp01(c.r + grain), clamp01(c.g + grain), clamp01(c.b + grain), 1);
}

/** A floodlight head: a panel of lamps with its mast and bloom (reference units, then scaled). */
void paintFloodlight(Painter& p, Vec2 head, float s) {
    Vec2 h = head * s;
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
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
            float d = Vec2::distance(Vec2(static_cast<float>(x), static_cast<float>(y)), h) / s;
            p.add(x, y, Color::hex(0xd8e8ff), std::exp(-d / 38.0f) * 0.55f + std::exp(-d / 110.0f) * 0.12f);
        }
}

}  // namespace

std::shared_ptr<Sprite> makeBackdrop() {
    const int W = StartArt::BACKDROP_W, H = StartArt::BACKDROP_H;
    const float s = static_cast<float>(W) / REF_W;
    Painter p(W, H, Color::black());
    p.shade(Rect(0, 0, static_cast<float>(W), static_cast<float>(H)), [&](Vec2 px) { return backdropAt(px / s); });
    for (const Vec2& lamp : kLamps) paintFloodlight(p, lamp, s);
    (void)REF_H;
    return spriteOf(p, "startBackdrop", s);
}

}  // namespace startart
