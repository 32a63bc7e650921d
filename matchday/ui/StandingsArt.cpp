/*
 * Paints the standings icons by code and keeps them for later requests. A call to icon looks in a
 * static map first; on a miss, make draws the shape on a square canvas and the finished sprite
 * goes into the map. Shapes are laid out on a 64 x 64 grid with y growing downward and multiplied
 * by a scale k, so one layout serves another pixel size. Later strokes cover earlier ones, which
 * makes the order of the paint calls part of the picture.
 */
#include "matchday/ui/StandingsArt.h"

#include "engine/ui/Sprite.h"

#include "core/ui/start/ArtKit.h"
#include "core/ui/start/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>

using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::ui::Sprite;
using namespace startart;

namespace {

constexpr Color GREEN = Color::hex(0x2ee05a);
constexpr Color RED = Color::hex(0xf0484f);
constexpr Color STANDINGS_GOLD = Color::hex(0xffc83d);
constexpr Color SILVER = Color::hex(0xd3dde8);
constexpr Color BRONZE = Color::hex(0xd9894a);

/** A cup of a colour: a bowl, two handles (wide for the trophy), a stem and a base (designed on 64 x 64). */
void paintCup(Painter& p, float k, Color c, bool bigHandles) {
    auto P = [k](float x, float y) { return Vec2(x * k, y * k); };
    const Rect all(0, 0, 64 * k, 64 * k);
    // The darker shade is for the parts behind or below the bowl. The handles are painted first so
    // that the bowl hides their inner halves: the trophy's left ring is centred at x = 14 with
    // radius 9, while the bowl's rim starts at x = 16.
    const Color dark = scaled(c, 0.72f);
    p.ring(P(bigHandles ? 14 : 17, 22), (bigHandles ? 9.0f : 7.0f) * k, 4 * k, dark);
    p.ring(P(bigHandles ? 50 : 47, 22), (bigHandles ? 9.0f : 7.0f) * k, 4 * k, dark);
    std::vector<Vec2> bowl = {P(16, 10), P(48, 10), P(46, 26), P(40, 36), P(24, 36), P(18, 26)};
    // Taking 1.5 units off the signed distance grows the outline by that much and rounds its
    // corners; the arrows and the boot use the same trick.
    p.fill([&](Vec2 q) { return Painter::sdPolygon(q, bowl) - 1.5f * k; }, all, c);
    p.polygon({P(28, 35), P(36, 35), P(35, 46), P(29, 46)}, dark);
    p.roundRect(Rect(20 * k, 46 * k, 24 * k, 6 * k), 2 * k, c);
    p.roundRect(Rect(16 * k, 52 * k, 32 * k, 7 * k), 2.5f * k, dark);
    // A light stroke down the bowl's left side.
    p.line(P(23, 14), P(25, 27), 2.5f * k, Color::white().withAlpha(0.55f));
}

std::shared_ptr<Sprite> make(StandingsIcon which) {
    // With ICON_PX at 64 this is 1, one grid unit to a pixel. Lengths such as radii and stroke
    // widths need the factor as well as the points, or they would keep their size when ICON_PX
    // changes.
    const float k = static_cast<float>(StandingsArt::ICON_PX) / 64.0f;
    Painter p(StandingsArt::ICON_PX, StandingsArt::ICON_PX);
    auto P = [k](float x, float y) { return Vec2(x * k, y * k); };
    const Rect all(0, 0, 64 * k, 64 * k);
    const Color w = Color::white();
    switch (which) {
        case StandingsIcon::Up:
            p.fill(
                [&](Vec2 q) {
                    return Painter::sdPolygon(q, {P(32, 12), P(54, 48), P(10, 48)}) - 3 * k;
                },
                all, GREEN);
            break;
        case StandingsIcon::Down:
            p.fill([&](Vec2 q) { return Painter::sdPolygon(q, {P(10, 16), P(54, 16), P(32, 52)}) - 3 * k; }, all, RED);
            break;
        case StandingsIcon::ChampionCup:
            paintCup(p, k, STANDINGS_GOLD, true);
            break;
        case StandingsIcon::UnionCup:
            paintCup(p, k, SILVER, false);
            break;
        case StandingsIcon::LibCup:
            paintCup(p, k, BRONZE, false);
            break;
        case StandingsIcon::Ball: {
            const Vec2 c = P(32, 32);
            p.circle(c, 26 * k, w);
            // The black pentagon in the middle and five patches at the rim.
            std::vector<Vec2> pent;
            for (int i = 0; i < 5; ++i) {
                // Five directions 72 degrees apart, starting at -90, which is straight up because
                // y grows downward. The first corner lands at (32, 22.5).
                float a = (-90.0f + 72.0f * static_cast<float>(i)) * kPi / 180.0f;
                pent.push_back(c + Vec2(std::cos(a), std::sin(a)) * (9.5f * k));
            }
            const Color ink(0.05f, 0.1f, 0.16f, 1);
            p.polygon(pent, ink);
            for (int i = 0; i < 5; ++i) {
                float a = (-90.0f + 72.0f * static_cast<float>(i)) * kPi / 180.0f;
                Vec2 d(std::cos(a), std::sin(a));
                p.line(c + d * (9.5f * k), c + d * (19 * k), 2.5f * k, ink);
                p.fill(
                    [&](Vec2 q) {
                        // The larger of two signed distances is the overlap of both circles, so a
                        // patch can't spill over the ball's edge. It spans 19 units from the
                        // centre (27 - 8) to the rim at 26, and the seam drawn above ends at 19,
                        // where it begins.
                        return std::max(Painter::sdCircle(q, c + d * (27 * k), 8 * k), Painter::sdCircle(q, c, 26 * k));
                    },
                    all, ink);
            }
            break;
        }
        case StandingsIcon::Boot: {
            // A boot seen from the side, toe to the right, with three studs.
            std::vector<Vec2> boot = {P(12, 10), P(28, 10), P(30, 30), P(50, 34), P(56, 40), P(56, 46), P(10, 46)};
            p.fill([&](Vec2 q) { return Painter::sdPolygon(q, boot) - 2.5f * k; }, all, w);
            // The sole at y = 46 is grown to 48.5, so studs starting at 48 overlap it and leave no
            // gap.
            for (float x : {16.0f, 30.0f, 46.0f}) p.roundRect(Rect((x - 3) * k, 48 * k, 6 * k, 7 * k), 2 * k, w);
            const Color lace(0.05f, 0.1f, 0.16f, 0.85f);
            for (float y : {17.0f, 24.0f}) p.line(P(20, y), P(29, y + 2), 2.2f * k, lace);
            break;
        }
        case StandingsIcon::Back:
            p.line(P(40, 14), P(22, 32), 7 * k, w);
            p.line(P(22, 32), P(40, 50), 7 * k, w);
            break;
        case StandingsIcon::Swap:
            p.line(P(12, 22), P(46, 22), 5 * k, w);
            // The head's base at x = 44 lies behind the shaft's end at 46, which joins the two
            // without a seam.
            p.polygon({P(44, 12), P(56, 22), P(44, 32)}, w);
            p.line(P(52, 42), P(18, 42), 5 * k, w);
            p.polygon({P(20, 32), P(8, 42), P(20, 52)}, w);
            break;
    }
    return spriteOf(p, "standings", k);
}

}  // namespace

const std::shared_ptr<Sprite>& StandingsArt::icon(StandingsIcon which) {
    static std::map<StandingsIcon, std::shared_ptr<Sprite>> icons;
    auto it = icons.find(which);
    // Painting only after a failed find matters, since emplace evaluates make even for a key
    // already there. Map entries don't move when others are added, so references handed out
    // earlier stay valid.
    if (it == icons.end()) it = icons.emplace(which, make(which)).first;
    return it->second;
}
