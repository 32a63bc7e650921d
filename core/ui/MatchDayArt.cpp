/*
 * Draws the icons with vector shapes on a square canvas and turns each canvas into a sprite the
 * first time it is asked for. Each icon method owns a function-local static slot and passes it to
 * one helper with a painting lambda, so later calls only return the filled slot. The returned
 * references point at those slots and stay valid between calls. Shapes are layered in call order,
 * later ones covering earlier ones. The backdrop follows the same pattern by hand because its
 * canvas is not square.
 */
#include "core/ui/MatchDayArt.h"

#include "engine/ui/Sprite.h"

#include "core/ui/start/ArtKit.h"
#include "core/ui/start/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::ui::Sprite;
using namespace startart;

namespace {

// A float copy of the icon size, so that halves and ratios are computed without integer division.
constexpr float N = MatchDayArt::ICON_PX;
const Rect ALL(0, 0, N, N);
const Color GOLD = Color::hex(0xffc83d);
const Color GREY = Color(1, 1, 1, 0.22f);

/** Paints an icon once and keeps it. */
const std::shared_ptr<Sprite>& once(std::shared_ptr<Sprite>& slot, const char* name,
                                    const std::function<void(Painter&)>& paint) {
    // The slot alone decides whether to paint; the name is only handed on with the new sprite.
    // Slots filled under one name, as the three pace icons are, therefore stay separate pictures.
    if (!slot) {
        Painter p(MatchDayArt::ICON_PX, MatchDayArt::ICON_PX);
        paint(p);
        slot = spriteOf(p, name);
    }
    return slot;
}

// The full, half and empty stars share this one shape, so they line up when one replaces another.
// The centre lies at y 51, 3 pixels below the canvas middle, as y grows downwards.
void star(Painter& p, const Color& c) {
    p.star({N / 2, N / 2 + 3}, 44, 19, 0, c);
}

}  // namespace

const std::shared_ptr<Sprite>& MatchDayArt::starFull() {
    static std::shared_ptr<Sprite> s;
    return once(s, "starFull", [](Painter& p) { star(p, GOLD); });
}

const std::shared_ptr<Sprite>& MatchDayArt::starEmpty() {
    static std::shared_ptr<Sprite> s;
    return once(s, "starEmpty", [](Painter& p) { star(p, GREY); });
}

const std::shared_ptr<Sprite>& MatchDayArt::starHalf() {
    static std::shared_ptr<Sprite> s;
    return once(s, "starHalf", [](Painter& p) {
        star(p, GREY);
        // The gold star needs a canvas of its own, because only its left half is copied over the
        // grey one: columns 0 to 47 of 96.
        Painter gold(MatchDayArt::ICON_PX, MatchDayArt::ICON_PX);
        star(gold, GOLD);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width() / 2; ++x) {
                Color c = gold.get(x, y);
                // The pixel's alpha goes in as the separate last argument while the colour is made
                // opaque, so the soft edge is not counted twice. Pixels the gold star does not
                // cover are skipped.
                if (c.a > 0) p.blend(x, y, Color(c.r, c.g, c.b, 1), c.a);
            }
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::shield() {
    static std::shared_ptr<Sprite> s;
    return once(s, "shieldBadge", [](Painter& p) {
        std::vector<Vec2> outline = {{48, 8}, {84, 20}, {80, 56}, {48, 90}, {16, 56}, {12, 20}};
        p.polygon(outline, Color::hex(0x3d8bfd));
        std::vector<Vec2> inner = {{48, 18}, {74, 27}, {71, 54}, {48, 79}, {25, 54}, {22, 27}};
        p.polygon(inner, Color::hex(0x1a5fd0));
        // The two strokes share the point (45, 60), which joins them into a tick.
        p.line({34, 48}, {45, 60}, 7, Color::white());
        p.line({45, 60}, {64, 36}, 7, Color::white());
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::attack() {
    static std::shared_ptr<Sprite> s;
    return once(s, "attackBadge", [](Painter& p) {
        // A flame behind a ball.
        std::vector<Vec2> flame = {{20, 60}, {30, 22}, {42, 40}, {50, 8}, {62, 36}, {74, 20}, {80, 60}};
        // Taking 4 from the signed distance moves the zero line outwards, which makes the flame 4
        // pixels fatter and rounds its tips.
        p.fill([&](Vec2 q) { return Painter::sdPolygon(q, flame) - 4; }, ALL, Color::hex(0xff8a1e));
        p.circle({48, 62}, 24, Color::white());
        p.ring({48, 62}, 24, 3, Color::hex(0x1a3652));
        std::vector<Vec2> patch = {{48, 52}, {57, 58}, {54, 69}, {42, 69}, {39, 58}};
        p.polygon(patch, Color::hex(0x1a3652));
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::glow() {
    static std::shared_ptr<Sprite> s;
    return once(s, "badgeGlow", [](Painter& p) {
        p.shade(ALL, [](Vec2 q) {
            // Distance from the centre, scaled so that 1 is the middle of an edge, 48 pixels out;
            // the corners lie beyond 1.
            const float d = (q - Vec2(N / 2, N / 2)).magnitude() / (N / 2);
            // The ring peaks at d 0.75, 36 pixels out, and reaches zero at 0.5 and 1, so it fades
            // out before the canvas edge. Squaring softens the slopes: at d 0.875 a is 0.5 and the
            // alpha 0.25.
            const float a = std::clamp(1 - std::fabs(d - 0.75f) / 0.25f, 0.0f, 1.0f);
            return Color(1, 1, 1, a * a);
        });
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::paceIcon(int chevrons) {
    // Indexed directly by the chevron count, so slot 0 stays empty.
    static std::shared_ptr<Sprite> s[4];
    // Counts outside 1 to 3 get the nearest icon, which also keeps the index inside the array.
    const int n = std::clamp(chevrons, 1, 3);
    return once(s[n], "paceIcon", [n](Painter& p) {
        // The row is centred, then moved 4 pixels left. With three chevrons the width is 56 and x0
        // is 16, so they start at x 16, 36 and 56, and the last tip is at 74.
        const float step = 20, width = 16 + step * static_cast<float>(n - 1);
        const float x0 = (N - width) / 2 - 4;
        for (int i = 0; i < n; ++i) {
            const float x = x0 + step * static_cast<float>(i);
            p.line({x, 26}, {x + 18, 48}, 9, Color::white());
            p.line({x + 18, 48}, {x, 70}, 9, Color::white());
        }
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::gem() {
    static std::shared_ptr<Sprite> s;
    return once(s, "gem", [](Painter& p) {
        std::vector<Vec2> g = {{26, 22}, {70, 22}, {88, 42}, {48, 86}, {8, 42}};
        p.polygon(g, Color::hex(0x2ee6c9));
        std::vector<Vec2> top = {{26, 22}, {70, 22}, {88, 42}, {8, 42}};
        // The lighter crown and the darker facet lie over the full outline, so the body colour
        // shows only where neither covers it.
        p.polygon(top, Color::hex(0x8ff7e6));
        std::vector<Vec2> facet = {{34, 42}, {62, 42}, {48, 80}};
        p.polygon(facet, Color::hex(0x17b89e));
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::coin() {
    static std::shared_ptr<Sprite> s;
    return once(s, "coin", [](Painter& p) {
        p.circle({48, 48}, 40, Color::hex(0xe0a81e));
        p.circle({48, 48}, 32, GOLD);
        p.ring({48, 48}, 24, 4, Color::hex(0xe0a81e));
        p.line({48, 34}, {48, 62}, 7, Color::hex(0xb07c10));
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::energy() {
    static std::shared_ptr<Sprite> s;
    return once(s, "energy", [](Painter& p) {
        std::vector<Vec2> bolt = {{56, 6}, {20, 54}, {44, 54}, {36, 90}, {76, 38}, {52, 38}, {62, 6}};
        p.fill([&](Vec2 q) { return Painter::sdPolygon(q, bolt) - 1.5f; }, ALL, Color::white());
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::shoe() {
    static std::shared_ptr<Sprite> s;
    return once(s, "shoe", [](Painter& p) {
        std::vector<Vec2> boot = {{14, 30}, {40, 30}, {46, 48}, {84, 58}, {86, 70}, {14, 70}};
        p.fill([&](Vec2 q) { return Painter::sdPolygon(q, boot) - 5; }, ALL, Color::white());
        // The studs, at x 24, 42, 60 and 78, span y 75 to 85. They touch the sole, whose edge at
        // 70 is grown by 5.
        for (int i = 0; i < 4; ++i) p.circle({24.0f + 18.0f * static_cast<float>(i), 80}, 5, Color::white());
        p.line({44, 50}, {56, 46}, 3, Color::hex(0x1a3652));
        p.line({50, 54}, {62, 50}, 3, Color::hex(0x1a3652));
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::plus() {
    static std::shared_ptr<Sprite> s;
    return once(s, "plus", [](Painter& p) {
        p.line({48, 22}, {48, 74}, 10, Color::white());
        p.line({22, 48}, {74, 48}, 10, Color::white());
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::boost(bool coinBoost) {
    static std::shared_ptr<Sprite> s[2];
    // One slot for each picture, since a single slot would keep whichever was asked for first.
    return once(s[coinBoost ? 1 : 0], "boost", [coinBoost](Painter& p) {
        if (coinBoost) {
            // A coin bag.
            p.circle({48, 58}, 30, Color::hex(0xc98a2e));
            std::vector<Vec2> neck = {{36, 18}, {60, 18}, {54, 34}, {42, 34}};
            p.polygon(neck, Color::hex(0xc98a2e));
            p.line({38, 34}, {58, 34}, 5, Color::hex(0x7a4e12));
            p.circle({48, 60}, 13, GOLD);
        } else {
            // A whistle on its cord.
            p.roundRect(Rect(18, 40, 50, 32), 16, Color::white());
            p.roundRect(Rect(56, 40, 26, 14), 5, Color::white());
            p.circle({36, 56}, 7, Color::hex(0x1a3652));
            p.arc({40, 34}, 18, 4, 200, 340, Color::white());
        }
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::ball() {
    static std::shared_ptr<Sprite> s;
    return once(s, "offerBall", [](Painter& p) {
        p.circle({48, 48}, 42, Color::white());
        p.ring({48, 48}, 42, 3, Color::hex(0x132a40));
        std::vector<Vec2> patch = {{48, 32}, {63, 43}, {57, 61}, {39, 61}, {33, 43}};
        p.polygon(patch, Color::hex(0x132a40));
        // Five roughly unit-length directions, about 72 degrees apart. Each seam runs from 20 to
        // 36 pixels out, ending inside the rim at 42.
        for (Vec2 d : {Vec2{0, -1}, Vec2{0.95f, -0.31f}, Vec2{0.59f, 0.81f}, Vec2{-0.59f, 0.81f}, Vec2{-0.95f, -0.31f}})
            p.line(Vec2{48, 48} + d * 20, Vec2{48, 48} + d * 36, 3, Color::hex(0x132a40));
    });
}

const std::shared_ptr<Sprite>& MatchDayArt::backdrop() {
    static std::shared_ptr<Sprite> s;
    if (!s) {
        const int W = 270, H = 480;
        Painter p(W, H, Color::black());
        p.shade(Rect(0, 0, static_cast<float>(W), static_cast<float>(H)), [](Vec2 q) -> Color {
            // The 480 here and the 135 below repeat H and half of W, so they must change together
            // with the canvas size.
            const float t = q.y / 480.0f;
            // Night sky above the stand, the pitch below, mowing stripes fading into the dark.
            Color sky = mix(Color::hex(0x0b1826), Color::hex(0x10283f), smooth(0.0f, 0.35f, t));
            Color pitch = mix(Color::hex(0x0e3a24), Color::hex(0x0a2a1a), t);
            // Bands are 24 pixels high and every second one is brightened, starting with y 0 to
            // 23.
            const bool stripe = static_cast<int>(q.y / 24) % 2 == 0;
            if (stripe) pitch = scaled(pitch, 1.12f);
            // The sky gives way to the pitch between t 0.32 and 0.4, about y 154 to 192.
            Color c = mix(sky, pitch, smooth(0.32f, 0.4f, t));
            // A soft floodlight glow at the top.
            const float d = (q - Vec2(135, 40)).magnitude() / 260.0f;
            // The qualifier is needed: inside this class a bare plus would find the icon method.
            // The glow's weight falls from 0.25 at its centre to 0 at 260 pixels; at 130 it is
            // 0.125.
            return startart::plus(c, Color::hex(0x5d86b0), 0.25f * std::max(0.0f, 1 - d));
        });
        s = spriteOf(p, "matchBackdrop");
    }
    return s;
}
