/*
 * Draws the services' pictures with Painter and keeps each finished sprite in a function-local
 * static, so a picture is painted once and later calls hand out the same object. The gem and the
 * medals are made on the first call to their method, the badges one by one as each number is first
 * asked for. Sizes and positions are shares of the picture's width W, so a change of a pixel
 * constant scales the whole drawing except the gem's highlight, whose stroke is fixed at 3.
 */
#include "services/ui/ServiceArt.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "core/ui/start/Painter.h"

#include <array>
#include <string>

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

std::shared_ptr<eng::ui::Sprite> sprite(const Painter& p, const std::string& name) {
    auto s = eng::ui::Sprite::fromTexture(p.toTexture(name.c_str()));
    s->name = name;
    return s;
}

// Painting order makes the picture: the ribbons end at 0.42 W while the disc starts at 0.28 W
// (0.62 - 0.34), so the disc, drawn later, hides their lower ends.
std::shared_ptr<eng::ui::Sprite> paintMedal(Color metal, Color dark) {
    const float W = ServiceArt::MEDAL_PX;
    Painter p(ServiceArt::MEDAL_PX, ServiceArt::MEDAL_PX);
    // The ribbon behind, then the disc with its rim and a star.
    p.polygon({Vec2(W * 0.28f, 0), Vec2(W * 0.46f, 0), Vec2(W * 0.56f, W * 0.42f), Vec2(W * 0.38f, W * 0.42f)},
              Color::hex(0x3d8bfd));
    p.polygon({Vec2(W * 0.54f, 0), Vec2(W * 0.72f, 0), Vec2(W * 0.62f, W * 0.42f), Vec2(W * 0.44f, W * 0.42f)},
              Color::hex(0xec4a55));
    const Vec2 c(W / 2, W * 0.62f);
    p.circle(c, W * 0.34f, dark);
    // The smaller metal disc leaves 0.05 W of the dark one showing as a rim, 4.8 px at 96.
    p.circle(c, W * 0.29f, metal);
    p.star(c, W * 0.17f, W * 0.075f, 0, Color::lerp(metal, Color::white(), 0.55f));
    return sprite(p, "medal");
}

}  // namespace

const std::shared_ptr<eng::ui::Sprite>& ServiceArt::gem() {
    static const std::shared_ptr<eng::ui::Sprite> s = [] {
        const float W = GEM_PX;
        Painter p(GEM_PX, GEM_PX);
        const Vec2 left(W * 0.1f, W * 0.4f), right(W * 0.9f, W * 0.4f), tip(W * 0.5f, W * 0.9f);
        const Vec2 tl(W * 0.3f, W * 0.12f), tr(W * 0.7f, W * 0.12f);
        // The full outline comes first; the facets painted over it leave the base colour at both
        // upper corners and in the middle below the girdle.
        p.polygon({tl, tr, right, tip, left}, Color::hex(0x1aa6d9));
        p.polygon({tl, tr, Vec2(W * 0.62f, W * 0.4f), Vec2(W * 0.38f, W * 0.4f)}, Color::hex(0x8fefff));
        p.polygon({left, Vec2(W * 0.38f, W * 0.4f), tip}, Color::hex(0x44d2f5));
        p.polygon({Vec2(W * 0.62f, W * 0.4f), right, tip}, Color::hex(0x0f7fb0));
        p.line(Vec2(W * 0.36f, W * 0.2f), Vec2(W * 0.46f, W * 0.2f), 3, Color(1, 1, 1, 0.9f));
        return sprite(p, "gem");
    }();
    return s;
}

std::shared_ptr<eng::ui::Sprite> ServiceArt::medal(int place) {
    // The first call paints all three medals, whatever place it asks for.
    static const std::array<std::shared_ptr<eng::ui::Sprite>, 3> medals = {
        paintMedal(Color::hex(0xffc83d), Color::hex(0xa77512)), paintMedal(Color::hex(0xd5dde6), Color::hex(0x7b8794)),
        paintMedal(Color::hex(0xd98b4a), Color::hex(0x7f4a1f))};
    return place >= 1 && place <= 3 ? medals[static_cast<size_t>(place - 1)] : nullptr;
}

std::shared_ptr<eng::ui::Sprite> ServiceArt::achievementIcon(int n) {
    static std::array<std::shared_ptr<eng::ui::Sprite>, 28> badges;
    // Must stay ahead of the indexing: 28 is the length of both badges and KIND.
    if (n < 1 || n > 28) return nullptr;
    // A reference into the cache, so the assignment at the end fills the slot itself.
    auto& slot = badges[static_cast<size_t>(n - 1)];
    if (slot) return slot;
    // Kinds by id: scoring (green), career (blue), titles (gold), others (red).
    static constexpr int KIND[28] = {1, 0, 0, 0, 0, 1, 2, 0, 1, 0, 1, 2, 0, 0,
                                     3, 3, 0, 1, 1, 0, 2, 2, 2, 2, 2, 2, 2, 2};
    static const Color COLOURS[4] = {Color::hex(0x22c36b), Color::hex(0x3d8bfd), Color::hex(0xffc83d),
                                     Color::hex(0xec4a55)};
    const Color col = COLOURS[KIND[n - 1]];
    const float W = BADGE_PX;
    Painter p(BADGE_PX, BADGE_PX);
    const Vec2 c(W / 2, W / 2);
    p.circle(c, W * 0.47f, Color::hex(0x0b1826));
    p.ring(c, W * 0.43f, W * 0.06f, col);
    p.circle(c, W * 0.36f, Color::lerp(col, Color::hex(0x0b1826), 0.55f));
    // Neighbouring badges differ by the star's turn and a row of up to three dots.
    p.star(c, W * 0.25f, W * 0.11f, static_cast<float>((n * 13) % 72), Color::lerp(col, Color::white(), 0.35f));
    // Badge 8 gets 7 % 4 = 3 dots and a star turn of 104 % 72 = 32; badge 9 gets no dots and a
    // turn of 45.
    for (int i = 0; i < (n - 1) % 4; ++i)
        p.circle(Vec2(W * (0.38f + 0.08f * static_cast<float>(i)), W * 0.83f), W * 0.025f, Color::white());
    slot = sprite(p, "achievementicons/" + std::to_string(n));
    return slot;
}
