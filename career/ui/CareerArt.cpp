/*
 * Paints the marks of the career screens in code. Each public method owns a static slot and hands
 * it with a paint routine to once(), which draws on the first call and returns the stored sprite
 * afterwards. Shapes are given as fractions of N, so they follow a change of MARK_PX, apart from
 * the fixed corner radius of the arrow shafts.
 */
#include "career/ui/CareerArt.h"

#include "engine/ui/Sprite.h"

#include "core/ui/start/ArtKit.h"
#include "core/ui/start/Painter.h"

#include <functional>

using eng::Color;
using eng::Vec2;
using eng::ui::Sprite;
using namespace startart;

namespace {

constexpr float N = CareerArt::MARK_PX;

// The returned reference is to the caller's slot, so that slot has to be static. An empty slot is
// what triggers the painting.
const std::shared_ptr<Sprite>& once(std::shared_ptr<Sprite>& slot, const char* name,
                                    const std::function<void(Painter&)>& paint) {
    if (!slot) {
        Painter p(CareerArt::MARK_PX, CareerArt::MARK_PX);
        paint(p);
        slot = spriteOf(p, name);
    }
    return slot;
}

}  // namespace

const std::shared_ptr<Sprite>& CareerArt::done() {
    static std::shared_ptr<Sprite> s;
    return once(s, "targetDone", [](Painter& p) {
        // The radius is 0.46 * 96, about 44 pixels, which leaves a rim of about 4 pixels inside
        // the picture.
        p.circle({N / 2, N / 2}, N * 0.46f, Color::hex(0x22c36b));
        // The two strokes share the point (0.44, 0.68), the tick's low corner, as y grows
        // downwards. Move it in both lines or the tick breaks apart.
        p.line({N * 0.27f, N * 0.52f}, {N * 0.44f, N * 0.68f}, N * 0.1f, Color::white());
        p.line({N * 0.44f, N * 0.68f}, {N * 0.74f, N * 0.34f}, N * 0.1f, Color::white());
    });
}

const std::shared_ptr<Sprite>& CareerArt::undone() {
    static std::shared_ptr<Sprite> s;
    return once(s, "targetUndone", [](Painter& p) {
        p.circle({N / 2, N / 2}, N * 0.46f, Color::hex(0xec4a55));
        p.line({N * 0.32f, N * 0.32f}, {N * 0.68f, N * 0.68f}, N * 0.1f, Color::white());
        p.line({N * 0.68f, N * 0.32f}, {N * 0.32f, N * 0.68f}, N * 0.1f, Color::white());
    });
}

const std::shared_ptr<Sprite>& CareerArt::up() {
    static std::shared_ptr<Sprite> s;
    return once(s, "zoneUp", [](Painter& p) {
        // Painter rows run top to bottom: the point is at the small y.
        p.polygon({{N / 2, N * 0.14f}, {N * 0.86f, N * 0.56f}, {N * 0.14f, N * 0.56f}}, Color::hex(0x22c36b));
        // The shaft starts at 0.5, above the head's base at 0.56, so the two overlap without a
        // gap.
        p.roundRect(eng::Rect(N * 0.36f, N * 0.5f, N * 0.28f, N * 0.36f), 4, Color::hex(0x22c36b));
    });
}

const std::shared_ptr<Sprite>& CareerArt::down() {
    static std::shared_ptr<Sprite> s;
    return once(s, "zoneDown", [](Painter& p) {
        // The up arrow mirrored top to bottom: 0.14 becomes 0.86 and 0.56 becomes 0.44.
        p.polygon({{N / 2, N * 0.86f}, {N * 0.86f, N * 0.44f}, {N * 0.14f, N * 0.44f}}, Color::hex(0xec4a55));
        p.roundRect(eng::Rect(N * 0.36f, N * 0.14f, N * 0.28f, N * 0.36f), 4, Color::hex(0xec4a55));
    });
}

const std::shared_ptr<Sprite>& CareerArt::chevron() {
    static std::shared_ptr<Sprite> s;
    return once(s, "foldChevron", [](Painter& p) {
        // Both strokes meet at (0.34, 0.5), the tip on the left.
        p.line({N * 0.62f, N * 0.2f}, {N * 0.34f, N * 0.5f}, N * 0.12f, Color::white());
        p.line({N * 0.34f, N * 0.5f}, {N * 0.62f, N * 0.8f}, N * 0.12f, Color::white());
    });
}
