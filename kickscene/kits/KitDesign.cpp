/*
 * Holds the fixed table of kits and works out the colour of any point on a shirt. A lookup by id
 * gives a shared, read-only design, and its pattern then chooses between shirt and trim for the
 * given surface coordinates. Sleeves, shorts, socks and collar are plain stored colours that the
 * pattern doesn't touch. The table is built on the first lookup and stays for the rest of the
 * program.
 */
#include "kickscene/kits/KitDesign.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <map>

using eng::Color;

namespace {

constexpr Color C(uint32_t rgb) {
    return Color::hex(rgb);
}

// The palette the kits are drawn from.
constexpr uint32_t WHITE = 0xf4f4f2, OFFWHITE = 0xe9e6dc, BLACK = 0x151515, NAVY = 0x1a2a56;
constexpr uint32_t RED = 0xd7262e, DEEPRED = 0x9b1520, CLARET = 0x7a1f3d, CHERRY = 0xc3122f;
constexpr uint32_t GOLD = 0xf4c20d, YELLOW = 0xf7d117, AMBER = 0xf5a31a, ORANGE = 0xf26a1f;
constexpr uint32_t SKY = 0x6fb0e0, PALESKY = 0x9fcdf0, ROYAL = 0x1f4fc4, AZURE = 0x1b62c6;
constexpr uint32_t GREEN = 0x12853f, DARKGREEN = 0x0b5d31, LIME = 0x9dcc2a, TEAL = 0x0f8a8a;
constexpr uint32_t PURPLE = 0x5b2c83, PINK = 0xf06aa5, GREY = 0x8e99a4;

// The six colours share one type, so a swapped pair compiles without complaint: the order is
// shirt, trim, sleeve, shorts, socks, collar. Share and bands matter only to stripes and hoops;
// the other patterns ignore them.
KitDesign kit(int id, KitPattern p, uint32_t shirt, uint32_t trim, uint32_t sleeve, uint32_t shorts, uint32_t socks,
              uint32_t collar, float share = 0.5f, int bands = 10) {
    KitDesign k;
    k.id = id;
    k.pattern = p;
    k.shirt = C(shirt);
    k.trim = C(trim);
    k.sleeve = C(sleeve);
    k.shorts = C(shorts);
    k.socks = C(socks);
    k.collar = C(collar);
    k.share = share;
    k.bands = bands;
    return k;
}

using P = KitPattern;

const std::map<int, KitDesign>& designs() {
    static const std::map<int, KitDesign> all = [] {
        std::map<int, KitDesign> m;
        // Kits are stored under their own id, so a second entry with the same id would silently
        // replace the first.
        auto add = [&m](KitDesign k) { m[k.id] = k; };
        // The keeper.
        add(kit(0, P::Hoops, 0x2fbf4a, 0x24963a, 0x2fbf4a, BLACK, 0x2fbf4a, BLACK, 0.5f, 6));
        // ---- Clubs. Reds (swapped with white 8 when two meet).
        add(kit(1, P::Plain, RED, RED, RED, WHITE, RED, WHITE));
        add(kit(6, P::Sash, CHERRY, WHITE, CHERRY, BLACK, CHERRY, WHITE));
        // A plain pattern covers the shirt's body only; the contrasting sleeves come from their
        // own field. Plain kits repeat the shirt colour as trim, which shirtAt never reads for
        // them.
        add(kit(9, P::Plain, CLARET, CLARET, SKY, WHITE, SKY, SKY));  // claret and sky: meets the sky blues too
        add(kit(11, P::Halves, RED, DEEPRED, RED, RED, RED, DEEPRED));
        // Seven bands at share 0.5 make three and a half periods: four trim hoops and three shirt
        // hoops, with trim at both the hem and the top.
        add(kit(14, P::Hoops, 0xe0282f, DEEPRED, 0xe0282f, WHITE, 0xe0282f, WHITE, 0.5f, 7));
        add(kit(15, P::Stripes, 0xd4212b, BLACK, 0xd4212b, BLACK, BLACK, BLACK, 0.45f, 9));
        add(kit(17, P::Plain, 0xcc2222, 0xcc2222, 0xcc2222, BLACK, BLACK, BLACK));
        add(kit(25, P::Sash, 0xd62828, BLACK, 0xd62828, WHITE, 0xd62828, BLACK));
        add(kit(27, P::Plain, CHERRY, CHERRY, WHITE, WHITE, CHERRY, WHITE));
        // Golds and yellows (swapped with red 14); orange 7 meets amber 16.
        add(kit(3, P::Plain, YELLOW, YELLOW, YELLOW, BLACK, YELLOW, BLACK));
        add(kit(4, P::Plain, 0xf6cf1d, 0xf6cf1d, GREEN, GREEN, 0xf6cf1d, GREEN));
        // A small share makes pinstripes: each black line takes 0.2 / 12, about 1.7 percent of the
        // way around the body.
        add(kit(10, P::Stripes, GOLD, BLACK, GOLD, BLACK, GOLD, BLACK, 0.2f, 12));
        add(kit(16, P::Plain, AMBER, AMBER, AMBER, BLACK, AMBER, BLACK));
        add(kit(18, P::Sash, 0xffd400, NAVY, 0xffd400, NAVY, 0xffd400, NAVY));
        add(kit(20, P::Hoops, 0xf9d616, WHITE, 0xf9d616, 0x1e4fa0, WHITE, 0x1e4fa0, 0.3f, 7));
        add(kit(7, P::Plain, ORANGE, ORANGE, ORANGE, WHITE, ORANGE, BLACK));
        // Sky blues (swapped with red 14; with gold 10 when the claret and sky 9 is about).
        add(kit(2, P::Plain, SKY, SKY, SKY, WHITE, SKY, WHITE));
        add(kit(13, P::Stripes, SKY, WHITE, SKY, WHITE, SKY, NAVY, 0.5f, 10));
        // Greens (swapped with red 14).
        add(kit(12, P::Plain, GREEN, GREEN, GREEN, WHITE, GREEN, WHITE));
        add(kit(19, P::Hoops, 0x0c8a45, WHITE, 0x0c8a45, WHITE, WHITE, 0x0c8a45, 0.5f, 7));
        add(kit(22, P::Sash, DARKGREEN, WHITE, DARKGREEN, WHITE, DARKGREEN, WHITE));
        // Whites (swapped with red 1).
        add(kit(8, P::Plain, WHITE, WHITE, WHITE, BLACK, WHITE, BLACK));
        add(kit(29, P::Hoops, WHITE, 0xd7dce1, WHITE, NAVY, WHITE, NAVY, 0.5f, 7));
        add(kit(32, P::Stripes, 0xf7f7f7, NAVY, 0xf7f7f7, 0xf7f7f7, NAVY, NAVY, 0.14f, 12));
        // Colours no other kit shares.
        add(kit(5, P::Hoops, NAVY, WHITE, NAVY, NAVY, WHITE, WHITE, 0.35f, 6));
        add(kit(21, P::Plain, BLACK, BLACK, BLACK, BLACK, BLACK, GREY));
        add(kit(23, P::Plain, PURPLE, PURPLE, PURPLE, WHITE, PURPLE, WHITE));
        add(kit(24, P::Plain, ROYAL, ROYAL, ROYAL, ROYAL, WHITE, WHITE));
        add(kit(26, P::Plain, PINK, PINK, PINK, BLACK, PINK, BLACK));
        add(kit(28, P::Plain, TEAL, TEAL, TEAL, WHITE, TEAL, WHITE));
        add(kit(30, P::Stripes, BLACK, WHITE, BLACK, BLACK, BLACK, WHITE, 0.5f, 10));
        add(kit(31, P::Plain, LIME, LIME, NAVY, NAVY, LIME, NAVY));
        // ---- Nations. Whites (swapped with blue 108).
        add(kit(101, P::Plain, WHITE, WHITE, WHITE, NAVY, WHITE, NAVY));
        add(kit(106, P::Plain, WHITE, WHITE, WHITE, BLACK, WHITE, BLACK));
        add(kit(109, P::Sash, RED, WHITE, RED, WHITE, RED,
                WHITE));  // red with a white sash: also listed with the whites
        add(kit(114, P::Plain, OFFWHITE, OFFWHITE, OFFWHITE, OFFWHITE, OFFWHITE, GOLD));
        add(kit(115, P::Plain, WHITE, WHITE, PALESKY, PALESKY, WHITE, PALESKY));
        add(kit(117, P::Plain, WHITE, WHITE, WHITE, ROYAL, RED, ROYAL));
        // Reds (swapped with white 114).
        add(kit(102, P::Plain, RED, RED, RED, WHITE, RED, WHITE));
        add(kit(111, P::Hoops, 0xd7262e, DEEPRED, 0xd7262e, DEEPRED, 0xd7262e, WHITE, 0.5f, 7));
        add(kit(113, P::Plain, 0xb8102e, 0xb8102e, 0xb8102e, NAVY, NAVY, GOLD));
        add(kit(120, P::Halves, 0xd21f2b, DEEPRED, 0xd21f2b, 0xd21f2b, 0xd21f2b, WHITE));
        // Golds (swapped with white 114).
        add(kit(104, P::Plain, 0xfcd20f, 0xfcd20f, 0xfcd20f, AZURE, WHITE, GREEN));
        add(kit(110, P::Plain, YELLOW, YELLOW, GREEN, GREEN, YELLOW, GREEN));
        add(kit(118, P::Plain, 0xe8b314, 0xe8b314, 0xe8b314, BLACK, 0xe8b314, BLACK));
        // Blues (swapped with white 114).
        add(kit(105, P::Plain, ROYAL, ROYAL, ROYAL, WHITE, ROYAL, WHITE));
        add(kit(108, P::Plain, AZURE, AZURE, AZURE, AZURE, AZURE, GOLD));
        add(kit(116, P::Plain, NAVY, NAVY, NAVY, WHITE, RED, RED));
        // Greens (swapped with white 114).
        add(kit(112, P::Plain, GREEN, GREEN, GREEN, WHITE, GREEN, WHITE));
        add(kit(119, P::Hoops, 0x13904a, DARKGREEN, 0x13904a, DARKGREEN, 0x13904a, WHITE, 0.5f, 7));
        // Colours no other nation shares.
        add(kit(103, P::Plain, ORANGE, ORANGE, ORANGE, ORANGE, ORANGE, BLACK));
        add(kit(107, P::Plain, BLACK, BLACK, BLACK, BLACK, BLACK, WHITE));
        return m;
    }();
    return all;
}

// Flooring keeps the result at or above 0 for negative input too: -2.25 gives 0.75. Stripes need
// this, because their argument goes negative towards u = 0.
float frac(float x) {
    return x - std::floor(x);
}

}  // namespace

// The pointer leads into the static table, so callers neither own nor free it, and it remains
// valid. Ids in the gap between clubs and nations, such as 50, give null.
const KitDesign* KitDesign::find(int id) {
    const auto& m = designs();
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

Color KitDesign::shirtAt(float u, float v) const {
    switch (pattern) {
        case KitPattern::Plain:
            return shirt;
        case KitPattern::Stripes: {
            // Centred on the chest so the front shows a whole stripe of the main colour.
            float f = frac((u - 0.25f) * static_cast<float>(bands) + share * 0.5f);
            // At u = 0.25 f equals share / 2, the middle of a trim stripe. Because bands is a
            // whole number, the pattern also joins up where u passes from 1 back to 0.
            return f < share ? trim : shirt;
        }
        case KitPattern::Hoops:
            // A period is one trim hoop plus one shirt hoop, hence the half: bands counts both
            // colours. Each period begins with trim, so v = 0 at the hem is trim for any share
            // above 0.
            return frac(v * static_cast<float>(bands) * 0.5f) < share ? trim : shirt;
        case KitPattern::Halves:
            // The trim half runs from the chest's centre past the wearer's left side to the middle
            // of the back; the remaining half keeps the shirt colour.
            return (u > 0.25f && u <= 0.75f) ? trim : shirt;
        case KitPattern::Sash: {
            // A band around the body from the right shoulder to the left hip.
            float side = std::cos(u * 2.0f * eng::Mathf::PI);
            // The band's middle sits at v = 0.92 on the right side, 0.5 on the chest and 0.08 on
            // the left, reaching 0.1 up and down. The back gets the same slope, so the sash closes
            // into a loop.
            return std::abs((v - 0.5f) - 0.42f * side) < 0.1f ? trim : shirt;
        }
    }
    // Reached only by a pattern value outside the enumeration, which then shows as a plain shirt.
    return shirt;
}
