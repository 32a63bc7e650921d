/*
 * Paints kit icons and flags pixel by pixel from the kit designs, so no picture files are needed.
 * Each pixel of a kit icon is sorted by the shirt and shorts outlines into background, rim,
 * shorts, sleeve, collar or chest, in that order, and then takes its colour from the design.
 * Finished sprites stay in static caches, so a later change to a design does not reach an icon
 * already made.
 */
#include "kickscene/scene/kits/KitIcons.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "core/data/TeamsConfigProxy.h"
#include "kickscene/kits/KitDesign.h"
#include "kickscene/scene/art/Shade.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using eng::Color;
using eng::Vec2;

namespace {

// The outline of the picture (pixels, y down, on a 128 × 128 canvas).
const std::vector<Vec2>& shirtShape() {
    // The first three points are the neckline, which iconAt() repeats for the collar band. The
    // chest sides at x = 30 and 98 and the hem at y = 94 must agree with CHEST_X, CHEST_HALF and
    // HEM_Y.
    static const std::vector<Vec2> s = {{46, 12}, {64, 22}, {82, 12}, {104, 19}, {125, 45}, {109, 59}, {98, 50},
                                        {98, 94}, {30, 94}, {30, 50}, {19, 59},  {3, 45},   {24, 19}};
    return s;
}
const std::vector<Vec2>& shortsShape() {
    // The shorts begin 2 pixels below the hem; that gap is close enough to both outlines to be
    // painted as rim, which parts the two.
    static const std::vector<Vec2> s = {{33, 96}, {95, 96}, {100, 123}, {69, 123}, {64, 109}, {59, 123}, {28, 123}};
    return s;
}
/** Half the chest's width and its centre, pixels. */
constexpr float CHEST_HALF = 34, CHEST_X = 64;
/** The shirt's collar and hem rows, pixels. */
constexpr float COLLAR_Y = 14, HEM_Y = 94;

float edgeDistance(Vec2 p, const std::vector<Vec2>& shape) {
    float d = 1e9f;
    // The modulo joins the last point to the first, closing the outline.
    for (size_t i = 0; i < shape.size(); ++i)
        d = std::min(d, art::segmentDistance(p, shape[i], shape[(i + 1) % shape.size()]));
    return d;
}

/** A soft light from the top left over the flat picture. */
Color lit(Color c, Vec2 p) {
    // The factor falls from 1.08 at the top left to 0.86 at the bottom right; bright colours are
    // capped at 1 and alpha is kept.
    float f = 1.08f - 0.16f * (p.y / 128.0f) - 0.06f * (p.x / 128.0f);
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

Color iconAt(const KitDesign* k, Vec2 p) {
    const Color rim = Color::hex(0x0b1826, 0.85f);
    const bool inShirt = art::insidePolygon(p, shirtShape()), inShorts = art::insidePolygon(p, shortsShape());
    // The rim reaches 2 pixels outside the outline and 2 inside, so it is 4 pixels wide in all.
    if (!inShirt && !inShorts) {
        float d = std::min(edgeDistance(p, shirtShape()), edgeDistance(p, shortsShape()));
        return d <= 2.0f ? rim : Color::clear();
    }
    const std::vector<Vec2>& shape = inShirt ? shirtShape() : shortsShape();
    if (edgeDistance(p, shape) <= 2.0f) return rim;
    // An id without a design still gives a plain silhouette rather than no icon.
    if (!k) return Color::hex(0x9fb6cc, 0.6f);
    if (inShorts) {
        // A seam down the middle of the shorts.
        if (std::abs(p.x - 64) < 1.0f && p.y > 100) return lit(k->shorts * 0.8f, p).withAlpha(1);
        return lit(k->shorts, p);
    }
    const bool sleeve = (p.x < 30 || p.x > 98) && p.y > 16;
    if (sleeve) return lit(k->sleeve, p);
    // The collar: a band along the neckline.
    const float neck =
        std::min(art::segmentDistance(p, {46, 12}, {64, 22}), art::segmentDistance(p, {64, 22}, {82, 12}));
    // The rim has already taken the first 2 pixels of this band.
    if (neck < 5.0f) return lit(k->collar, p);
    // The chest seen from the front: the wearer's right (u = 0) on the viewer's left.
    const float side = std::clamp((CHEST_X - p.x) / CHEST_HALF, -1.0f, 1.0f);
    // Treats the chest as the front half of a cylinder: x = 30 gives u = 0, the middle 64 gives
    // 0.25 and x = 98 gives 0.5. The pattern therefore narrows towards the sides, as on a round
    // body.
    const float u = std::acos(side) / (2.0f * eng::Mathf::PI);
    // v runs upwards: 1 at the collar, 0.5 at y = 54, 0 at the hem.
    const float v = std::clamp(1.0f - (p.y - COLLAR_Y) / (HEM_Y - COLLAR_Y), 0.0f, 1.0f);
    return lit(k->shirtAt(u, v), p);
}

}  // namespace

// The returned reference points into the map and stays valid, since std::map does not move its
// entries when others are added.
const std::shared_ptr<eng::ui::Sprite>& KitIcons::sprite(int kitId) {
    static std::map<int, std::shared_ptr<eng::ui::Sprite>> cache;
    auto it = cache.find(kitId);
    if (it != cache.end()) return it->second;
    const KitDesign* k = KitDesign::find(kitId);
    const std::string name = "kits/" + std::to_string(kitId);
    auto tex = art::shade(
        SIZE, SIZE, [k](Vec2 p) { return iconAt(k, p); }, name.c_str());
    auto s = eng::ui::Sprite::fromTexture(tex);
    s->name = name;
    return cache[kitId] = s;
}

std::shared_ptr<eng::ui::Sprite> KitIcons::sprite(const std::string& path) {
    static const std::string prefix = "kits/";
    // Accepts digits only after the prefix: "kits/12" gives 12, while "kits/" and "kits/1a" give
    // null.
    if (path.rfind(prefix, 0) != 0 || path.size() == prefix.size()) return nullptr;
    int id = 0;
    for (size_t i = prefix.size(); i < path.size(); ++i) {
        // The limit is tested before the next digit is added, so the id cannot exceed 1000009 and
        // never overflows.
        if (path[i] < '0' || path[i] > '9' || id > 100000) return nullptr;
        id = id * 10 + (path[i] - '0');
    }
    return sprite(id);
}

const std::shared_ptr<eng::ui::Sprite>& KitIcons::flag(int nationalTeam) {
    static std::map<int, std::shared_ptr<eng::ui::Sprite>> cache;
    auto it = cache.find(nationalTeam);
    if (it != cache.end()) return it->second;
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(nationalTeam, nullptr);  // a kit no custom name changes
    const KitDesign* k = team ? KitDesign::find(team->kit) : nullptr;
    Color bands[3] = {Color::hex(0x9fb6cc), Color::white(), Color::hex(0x9fb6cc)};
    if (k) {
        bands[0] = k->shirt;
        // Looks for a second colour: the trim of a patterned shirt, else a sleeve that differs
        // from the shirt, else the shorts. A plain white shirt with white sleeves, blue shorts and
        // white socks gives white, blue, white, as the socks replace shorts already used.
        bands[1] = k->pattern != KitPattern::Plain ? k->trim : k->sleeve == k->shirt ? k->shorts : k->sleeve;
        bands[2] = k->shorts == bands[1] ? k->socks : k->shorts;
        // Two equal neighbours read as one band: a white band between them instead.
        if (bands[1] == bands[0] || bands[1] == bands[2]) bands[1] = Color::hex(0xf4f4f2);
    }
    auto tex = art::shade(
        SIZE, SIZE * 2 / 3,
        [&](Vec2 p) {
            const float w = static_cast<float>(SIZE), h = static_cast<float>(SIZE * 2 / 3);
            if (p.x < 2 || p.y < 2 || p.x > w - 2 || p.y > h - 2) return Color::hex(0x0b1826, 0.85f);
            return bands[std::min(2, static_cast<int>(p.x / (w / 3)))];
        },
        "flag");
    return cache[nationalTeam] = eng::ui::Sprite::fromTexture(tex);
}
