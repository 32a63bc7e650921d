/*
 * Paints each title-screen picture the first time it is asked for and keeps it in one shared
 * cache. Icons are drawn in white on a 96-unit grid scaled by k, flags straight in pixels with a
 * common finishing pass, while the backdrop, emblem and rays come from make functions of their
 * own. The getters fill gaps in the cache, and repaint relies on this: it empties the cache and
 * calls them all. There is no lock, so use them from one thread at a time.
 */
#include "core/ui/start/StartArt.h"

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "core/ui/start/ArtKit.h"
#include "core/ui/start/Painter.h"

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
using namespace startart;

namespace {

// ---- Icons (designed on a 96 x 96 grid).

std::shared_ptr<Sprite> makeIcon(MenuIcon which) {
    const float k = static_cast<float>(StartArt::ICON_PX) / 96.0f;
    Painter p(StartArt::ICON_PX, StartArt::ICON_PX);
    const Color w = Color::white();
    auto P = [k](float x, float y) { return Vec2(x * k, y * k); };
    const Rect all(0, 0, static_cast<float>(StartArt::ICON_PX), static_cast<float>(StartArt::ICON_PX));
    auto speaker = [&] {
        std::vector<Vec2> body = {P(16, 37), P(31, 37), P(50, 20), P(50, 76), P(31, 59), P(16, 59)};
        // Taking 2.5 units off the distance grows the outline by that much and rounds its corners.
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
                    float a = Painter::sdCircle(q, P(35, 36), 16.5f * k),
                          b = Painter::sdCircle(q, P(61, 36), 16.5f * k);
                    // The smallest distance is the union of both circles and the triangle, so the
                    // heart is filled in one pass and its overlaps are not blended twice.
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
                    float e =
                        std::sqrt((d.x / (13.5f * k)) * (d.x / (13.5f * k)) + (d.y / (31 * k)) * (d.y / (31 * k)));
                    // e is 1 on the ellipse. Times 13.5 it gives a true distance only across the
                    // middle; at the poles a unit step counts as 13.5 / 31, about 0.44, so the
                    // stroke thickens there.
                    return std::fabs((e - 1) * 13.5f * k) - lw * 0.5f;
                },
                all, w);
            p.line(P(48, 17), P(48, 79), lw, w);
            p.line(P(17, 48), P(79, 48), lw, w);
            for (float dy : {-15.0f, 15.0f}) {
                // Half the circle's chord at this height, cut by 3 so that the round ends stay
                // within the ring: sqrt(961 - 225) - 3 is about 24.1.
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
            // Subtracts the sine as arc does; adding it would put the head at the lower end.
            Vec2 tipBase(c.x + std::cos(a) * 29 * k, c.y - std::sin(a) * 29 * k);
            p.polygon({tipBase + P(-12, -6), tipBase + P(12, -6), tipBase + P(-2, 13)}, w);
            p.fill([&](Vec2 q) { return Painter::sdPolygon(q, {P(40, 34), P(64, 48), P(40, 62)}) - 2.5f * k; }, all, w);
            break;
        }
        case MenuIcon::GamesService: {
            Rect body(14 * k, 30 * k, 68 * k, 34 * k);
            p.fill(
                [&](Vec2 q) {
                    float shape =
                        std::min({Painter::sdRoundRect(q, body, 17 * k), Painter::sdCircle(q, P(27, 60), 13 * k),
                                  Painter::sdCircle(q, P(69, 60), 13 * k)});
                    float pad = std::min(Painter::sdRoundRect(q, Rect(22 * k, 44 * k, 20 * k, 6 * k), 1.5f * k),
                                         Painter::sdRoundRect(q, Rect(29 * k, 37 * k, 6 * k, 20 * k), 1.5f * k));
                    float btns =
                        std::min(Painter::sdCircle(q, P(62, 42), 4.2f * k), Painter::sdCircle(q, P(70, 50), 4.2f * k));
                    // Cuts the holes out: negating a distance swaps inside and outside, and the
                    // larger value keeps only what lies in both. At the centre of the first button
                    // the hole's distance is -4.2 units, so the result is 4.2, outside.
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
            // Set below the middle because the star reaches 44 units up but only about 35.6 down,
            // 44 times the cosine of 36 degrees.
            p.star(P(48, 50), 44 * k, 19 * k, 0, w);
            break;
        case MenuIcon::Lock:
            // A padlock: the shackle's arch over a rounded body.
            p.arc(P(48, 42), 15 * k, 7 * k, 0, 180, w);
            p.line(P(33, 42), P(33, 48), 7 * k, w);
            p.line(P(63, 42), P(63, 48), 7 * k, w);
            p.roundRect(Rect(22 * k, 46 * k, 52 * k, 36 * k), 7 * k, w);
            break;
    }
    return spriteOf(p, "icon", k);
}

// ---- Flags (120 x 80, rounded corners and a light gloss).

void finishFlag(Painter& p) {
    const float W = StartArt::FLAG_W, H = StartArt::FLAG_H;
    // Gloss: white fades from alpha 0.16 at the top to none at 55% of the height, which is y = 44.
    p.shade(Rect(0, 0, W, H), [&](Vec2 q) {
        return Color::white().withAlpha(0.16f * (1 - q.y / (H * 0.55f)) * (q.y < H * 0.55f ? 1.0f : 0.0f));
    });
    p.fill([&](Vec2 q) { return std::fabs(Painter::sdRoundRect(q, Rect(0.5f, 0.5f, W - 1, H - 1), 9)) - 0.75f; },
           Rect(0, 0, W, H), Color(0, 0, 0, 0.25f));
    // Has to come last: the gloss covers the full rectangle and would put colour back into corners
    // that were already cut.
    p.mask([&](Vec2 q) { return Painter::sdRoundRect(q, Rect(0, 0, W, H), 9); });
}

/** Rotation that points a star of the Chinese flag at a point. */
float pointAt(Vec2 from, Vec2 to) {
    // Same convention as Painter::star, 0 up and clockwise. From (48, 16) to (20, 20) the step is
    // (-28, 4), about -98 degrees: left and slightly down.
    Vec2 d = to - from;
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
            p.line(Vec2(0, 0), Vec2(W, H), 16, Color::white());
            p.line(Vec2(W, 0), Vec2(0, H), 16, Color::white());
            p.line(Vec2(0, 0), Vec2(W, H), 5.5f, red);
            p.line(Vec2(W, 0), Vec2(0, H), 5.5f, red);
            // The upright cross goes over the diagonals and hides where they meet; white 26 under
            // red 15 leaves a border of 5.5 on each side.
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
            for (Vec2 s : {Vec2(40, 8), Vec2(48, 16), Vec2(48, 28), Vec2(40, 36)})
                p.star(s, 4.2f, 1.6f, pointAt(s, big), gold);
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
            p.fill(
                [&](Vec2 q) {
                    // The larger distance is the overlap of both shapes, so the band ends at the
                    // disc's edge. It follows a circle of radius 46 centred below the disc, 2.2
                    // pixels to either side.
                    return std::max(Painter::sdCircle(q, c, 17),
                                    std::fabs(Painter::sdCircle(q, Vec2(W / 2 - 8, H / 2 + 44), 46)) - 2.2f);
                },
                all, Color::white());
            break;
        }
        case 5:  // Italy
            // Runs half a pixel over; the next stripe covers the excess, so no gap opens at the
            // joint.
            p.roundRect(Rect(0, 0, W / 3 + 0.5f, H), 0, Color::hex(0x008c45));
            p.roundRect(Rect(W / 3, 0, W / 3 + 0.5f, H), 0, Color::hex(0xf4f5f0));
            p.roundRect(Rect(2 * W / 3, 0, W / 3, H), 0, Color::hex(0xcd212a));
            break;
        default:
            return nullptr;
    }
    finishFlag(p);
    return spriteOf(p, "flag", 1);
}

}  // namespace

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
}  // namespace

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
    // A map keeps its nodes in place, so a returned reference survives the adding of other icons,
    // but not repaint, which destroys the nodes; copy the pointer to keep a picture.
    if (it == icons.end()) it = icons.emplace(which, makeIcon(which)).first;
    return it->second;
}

std::shared_ptr<Sprite> StartArt::flag(int langID) {
    auto& flags = cache().flags;
    auto it = flags.find(langID);
    // An unknown id is stored as null, so later calls find the entry and do not run makeFlag
    // again.
    if (it == flags.end()) it = flags.emplace(langID, makeFlag(langID)).first;
    return it->second;
}

void StartArt::repaint() {
    // Clearing comes first, as the getters below paint only what is missing. An icon absent from
    // the list would still be painted on first use.
    cache() = Cache{};
    backdrop();
    emblem();
    lightRays();
    for (MenuIcon i : {MenuIcon::SoundOn, MenuIcon::SoundOff, MenuIcon::Like, MenuIcon::Language, MenuIcon::Replay,
                       MenuIcon::GamesService, MenuIcon::Close, MenuIcon::Check, MenuIcon::Star, MenuIcon::Lock})
        icon(i);
    for (int id = 1; id <= 5; ++id) flag(id);
}
