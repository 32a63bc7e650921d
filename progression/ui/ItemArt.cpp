/*
 * Supplies a sprite for an item path, from a resource file if one loads and otherwise from shapes
 * painted in code. icon looks in its cache first, then on disk, and only then lets paint choose a
 * drawing by the path's prefix or name. The drawing helpers share one square canvas of side N and
 * layer their shapes, so the order of the calls decides what covers what.
 */
#include "progression/ui/ItemArt.h"

#include "engine/core/Paths.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "core/ui/start/Painter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

constexpr float N = ItemArt::ICON_PX;

/** A steady colour of a name: the same name always gets the same hue. */
Color hueOf(const std::string& name) {
    // This is the 32-bit FNV-1a hash: xor a byte, then multiply, with unsigned overflow wrapping
    // as intended. Reading the name as unsigned char gives the same hue whether plain char is
    // signed or not.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    static const Color hues[] = {Color::hex(0x2f80ed), Color::hex(0xeb5757), Color::hex(0x27ae60),
                                 Color::hex(0x9b51e0), Color::hex(0xf2994a), Color::hex(0x00a6a6),
                                 Color::hex(0xd6336c), Color::hex(0x5c7cfa)};
    return hues[h % 8];
}

// On the 112-pixel canvas this is a dark disc of radius 53, the coloured disc of radius 48 that
// leaves a 5-pixel rim, and a faint highlight off centre.
void badge(Painter& p, Color c) {
    p.circle({N / 2, N / 2}, N / 2 - 3, Color::lerp(c, Color::black(), 0.35f));
    p.circle({N / 2, N / 2}, N / 2 - 8, c);
    p.circle({N / 2 - 14, N / 2 - 16}, N / 4, Color(1, 1, 1, 0.12f));
}

// Converts points from a 96-unit drawing grid to canvas pixels, so 48 becomes 56 at the present
// size. The argument is a copy and the caller's points stay as they were.
std::vector<Vec2> scaled(std::vector<Vec2> pts) {
    for (Vec2& v : pts) v = Vec2(v.x * N / 96, v.y * N / 96);
    return pts;
}

void boot(Painter& p, Color c) {
    const std::vector<Vec2> shape = scaled({{20, 34}, {42, 34}, {48, 50}, {80, 58}, {82, 68}, {20, 68}});
    // Subtracting 4 from the signed distance moves the edge outward by 4 pixels, which also rounds
    // the corners.
    p.fill([&](Vec2 q) { return Painter::sdPolygon(q, shape) - 4; }, Rect(0, 0, N, N), c);
    for (int i = 0; i < 4; ++i) p.circle({(28.0f + 15.0f * static_cast<float>(i)) * N / 96, 76 * N / 96}, 4, c);
}

void bolt(Painter& p, Color c) {
    const std::vector<Vec2> shape = scaled({{54, 14}, {26, 52}, {46, 52}, {40, 84}, {70, 40}, {50, 40}, {58, 14}});
    p.fill([&](Vec2 q) { return Painter::sdPolygon(q, shape) - 1.5f; }, Rect(0, 0, N, N), c);
}

// The inner discs shrink by fixed pixel amounts, so r has to be larger than 9; the callers pass 20
// and 30.
void coin(Painter& p, Vec2 at, float r) {
    p.circle(at, r, Color::hex(0xa77512));
    p.circle(at, r - 4, Color::hex(0xffc83d));
    p.ring(at, r - 9, 2, Color::hex(0xd99a1e));
}

void paint(Painter& p, const std::string& path) {
    const Vec2 c(N / 2, N / 2);
    if (path.rfind("shop/coin/", 0) == 0) {
        // The 10 skips "shop/coin/". atoi gives 0 for text that is no number, and the clamp turns
        // that into 1, so the pile has two to seven coins.
        const int n = std::max(1, std::min(6, std::atoi(path.c_str() + 10)));
        p.circle(c, N / 2 - 3, Color::hex(0x1f4163));
        // Coins fill rows of three, 22 pixels apart, with odd ones shifted by 6. For i = 4 the
        // column offset is 0 and the row is 1, which puts the coin at x 56, y 48.4 less nothing
        // further than the row and shift terms.
        for (int i = 0; i < n + 1; ++i)
            coin(p,
                 Vec2(N / 2 + static_cast<float>((i % 3) - 1) * 22,
                      N * 0.7f - static_cast<float>(i / 3) * 24 - static_cast<float>(i % 2) * 6),
                 20);
        return;
    }
    if (path == "shop/gift") {
        p.roundRect(Rect(N * 0.14f, N * 0.18f, N * 0.72f, N * 0.46f), 8, Color::hex(0xd6336c));
        p.roundRect(Rect(N * 0.08f, N * 0.56f, N * 0.84f, N * 0.2f), 8, Color::hex(0xeb5757));
        p.roundRect(Rect(N * 0.44f, N * 0.18f, N * 0.12f, N * 0.58f), 2, Color::hex(0xffc83d));
        p.circle({N * 0.4f, N * 0.82f}, N * 0.1f, Color::hex(0xffc83d));
        p.circle({N * 0.6f, N * 0.82f}, N * 0.1f, Color::hex(0xffc83d));
        return;
    }
    // Only the prefix counts, so all coin boosts without a file of their own share this drawing.
    if (path.rfind("items/coinBoost", 0) == 0) {
        badge(p, Color::hex(0xe0a21b));
        coin(p, c, 30);
        return;
    }
    if (path.rfind("items/expBoost", 0) == 0) {
        badge(p, Color::hex(0x2f80ed));
        const std::vector<Vec2> arrow = scaled({{48, 18}, {76, 48}, {60, 48}, {60, 78}, {36, 78}, {36, 48}, {20, 48}});
        p.fill([&](Vec2 q) { return Painter::sdPolygon(q, arrow) - 1; }, Rect(0, 0, N, N), Color::white());
        return;
    }
    // The hue comes from the name without its "buffs/" prefix; a path without that prefix is used
    // whole.
    const std::string buff = path.rfind("buffs/", 0) == 0 ? path.substr(6) : path;
    badge(p, hueOf(buff));
    if (buff == "noAds") {
        p.roundRect(Rect(N * 0.24f, N * 0.32f, N * 0.52f, N * 0.36f), 8, Color::white());
        p.line({N * 0.22f, N * 0.78f}, {N * 0.78f, N * 0.22f}, 9, Color::hex(0xec4a55));
    } else if (buff == "noEnergyLimit" || buff == "energyRecoverFast") {
        bolt(p, Color::white());
        if (buff == "energyRecoverFast") p.arc(c, N * 0.36f, 5, 0.6f, 5.2f, Color(1, 1, 1, 0.85f));
    } else if (buff == "cele1") {
        p.star(c, N * 0.34f, N * 0.15f, 0, Color::white());
    } else {
        // Any name not matched above gets the boot, so a new item has a picture without a change
        // here, told apart by its badge hue alone.
        boot(p, Color::white());
    }
}

}  // namespace

// Callers share one sprite per path, and the static cache keeps it for the life of the program. A
// change to a returned sprite therefore shows wherever that path is used.
std::shared_ptr<eng::ui::Sprite> ItemArt::icon(const std::string& path) {
    if (path.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<eng::ui::Sprite>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::shared_ptr<eng::ui::Sprite> s;
    const std::string file = eng::Paths::resourceDir() + "/" + path + ".png";
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing, and a texture
    // that comes back null also leads to the painted picture.
    std::shared_ptr<eng::Texture> tex = std::filesystem::exists(file, ec) ? eng::Texture::loadFile(file) : nullptr;
    if (tex) {
        s = eng::ui::Sprite::fromTexture(tex);
    } else {
        Painter p(ICON_PX, ICON_PX);
        paint(p, path);
        s = eng::ui::Sprite::fromTexture(p.toTexture(path.c_str()));
    }
    s->name = path;
    cache[path] = s;
    return s;
}
