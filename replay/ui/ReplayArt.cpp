#include "replay/ui/ReplayArt.h"

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "core/ui/start/Painter.h"

#include <array>
#include <cmath>

using eng::Color;
using eng::Vec2;

namespace {

/** Icons are painted at this size, pixels (the sprites are drawn at about 56 units). */
constexpr int ICON_PX = 96;

std::shared_ptr<eng::Texture> paintIcon(ReplayIcon which) {
    Painter p(ICON_PX, ICON_PX);
    const Color w = Color::white();
    const float s = static_cast<float>(ICON_PX);
    switch (which) {
        case ReplayIcon::Play:
            p.polygon({{s * 0.3f, s * 0.18f}, {s * 0.82f, s * 0.5f}, {s * 0.3f, s * 0.82f}}, w);
            break;
        case ReplayIcon::Pause:
            p.roundRect({s * 0.24f, s * 0.2f, s * 0.17f, s * 0.6f}, 4, w);
            p.roundRect({s * 0.59f, s * 0.2f, s * 0.17f, s * 0.6f}, 4, w);
            break;
        case ReplayIcon::Save:
            // A tray with an arrow down into it.
            p.line({s * 0.5f, s * 0.14f}, {s * 0.5f, s * 0.6f}, 9, w);
            p.polygon({{s * 0.3f, s * 0.46f}, {s * 0.7f, s * 0.46f}, {s * 0.5f, s * 0.68f}}, w);
            p.line({s * 0.18f, s * 0.62f}, {s * 0.18f, s * 0.84f}, 8, w);
            p.line({s * 0.18f, s * 0.84f}, {s * 0.82f, s * 0.84f}, 8, w);
            p.line({s * 0.82f, s * 0.84f}, {s * 0.82f, s * 0.62f}, 8, w);
            break;
        case ReplayIcon::Upload:
            // A cloud with an arrow up.
            p.circle({s * 0.36f, s * 0.58f}, s * 0.17f, w);
            p.circle({s * 0.56f, s * 0.5f}, s * 0.21f, w);
            p.circle({s * 0.72f, s * 0.62f}, s * 0.14f, w);
            p.roundRect({s * 0.2f, s * 0.58f, s * 0.66f, s * 0.18f}, 8, w);
            p.line({s * 0.5f, s * 0.86f}, {s * 0.5f, s * 0.5f}, 8, Color(0.1f, 0.2f, 0.3f, 1));
            p.polygon({{s * 0.36f, s * 0.6f}, {s * 0.64f, s * 0.6f}, {s * 0.5f, s * 0.42f}},
                      Color(0.1f, 0.2f, 0.3f, 1));
            break;
        case ReplayIcon::Like:
            // A heart.
            p.circle({s * 0.36f, s * 0.38f}, s * 0.17f, w);
            p.circle({s * 0.64f, s * 0.38f}, s * 0.17f, w);
            p.polygon({{s * 0.2f, s * 0.44f}, {s * 0.8f, s * 0.44f}, {s * 0.5f, s * 0.82f}}, w);
            break;
        case ReplayIcon::Shot:
            // A camera body with its lens.
            p.roundRect({s * 0.14f, s * 0.3f, s * 0.72f, s * 0.5f}, 10, w);
            p.roundRect({s * 0.36f, s * 0.2f, s * 0.28f, s * 0.14f}, 4, w);
            p.circle({s * 0.5f, s * 0.55f}, s * 0.16f, Color(0.1f, 0.2f, 0.3f, 1));
            p.circle({s * 0.5f, s * 0.55f}, s * 0.09f, w);
            break;
        case ReplayIcon::Camera:
            // A film camera turning: a body and a triangle lens.
            p.roundRect({s * 0.12f, s * 0.32f, s * 0.5f, s * 0.4f}, 8, w);
            p.polygon({{s * 0.62f, s * 0.52f}, {s * 0.88f, s * 0.34f}, {s * 0.88f, s * 0.7f}}, w);
            break;
        case ReplayIcon::Cloud:
            // A cloud with a play mark cut out of it: the replays other players shared.
            p.circle({s * 0.34f, s * 0.6f}, s * 0.17f, w);
            p.circle({s * 0.55f, s * 0.48f}, s * 0.23f, w);
            p.circle({s * 0.74f, s * 0.62f}, s * 0.15f, w);
            p.roundRect({s * 0.17f, s * 0.6f, s * 0.72f, s * 0.17f}, 8, w);
            p.polygon({{s * 0.47f, s * 0.44f}, {s * 0.65f, s * 0.56f}, {s * 0.47f, s * 0.68f}},
                      Color(0.1f, 0.2f, 0.3f, 1));
            break;
    }
    return p.toTexture("replayIcon");
}

}  // namespace

const std::shared_ptr<eng::ui::Sprite>& ReplayArt::icon(ReplayIcon which) {
    static std::array<std::shared_ptr<eng::ui::Sprite>, 8> cache;
    auto& s = cache[static_cast<size_t>(which)];
    if (!s) s = eng::ui::Sprite::fromTexture(paintIcon(which));
    return s;
}

const std::shared_ptr<eng::Texture>& ReplayArt::scanLines() {
    static const std::shared_ptr<eng::Texture> t = [] {
        // 64 rows: a dark line every fourth row and a soft bright band near the top, so the scrolling
        // texture shows fine lines with a band rolling up the picture.
        constexpr int H = 64;
        auto tex = std::make_shared<eng::Texture>(4, H, Color::clear());
        for (int y = 0; y < H; ++y) {
            float a = (y % 4 == 0) ? 0.32f : 0.06f;
            const float band = std::exp(-std::pow((static_cast<float>(y) - 52.0f) / 5.0f, 2.0f));
            Color c(0.55f + 0.45f * band, 0.9f, 1.0f, a + 0.18f * band);
            if (y % 4 == 0) c = Color(0.02f, 0.06f, 0.1f, a);
            for (int x = 0; x < 4; ++x) tex->setPixel(x, y, c);
        }
        tex->wrap = eng::WrapMode::Repeat;
        tex->filter = eng::FilterMode::Point;
        tex->name = "scanLines";
        return tex;
    }();
    return t;
}

const std::shared_ptr<eng::Texture>& ReplayArt::spark() {
    static const std::shared_ptr<eng::Texture> t = [] {
        Painter p(64, 64);
        p.star({32, 32}, 30, 9, 0, Color(1, 0.95f, 0.75f, 1));
        p.circle({32, 32}, 10, Color::white());
        return p.toTexture("spark");
    }();
    return t;
}

const std::shared_ptr<eng::ui::Sprite>& ReplayArt::ownerPicture() {
    static const std::shared_ptr<eng::ui::Sprite> s = [] {
        constexpr float S = 128;
        Painter p(static_cast<int>(S), static_cast<int>(S));
        // A badge in the kit blue with a lighter rim, and a player's head and shoulders in white.
        p.circle({S * 0.5f, S * 0.5f}, S * 0.5f, Color::hex(0x3d8bfd));
        p.circle({S * 0.5f, S * 0.5f}, S * 0.44f, Color::hex(0x1f4163));
        const Color body(0.9f, 0.95f, 1.0f, 1);
        p.circle({S * 0.5f, S * 0.4f}, S * 0.16f, body);
        p.roundRect({S * 0.24f, S * 0.6f, S * 0.52f, S * 0.3f}, S * 0.14f, body);
        p.mask([&](Vec2 q) { return Painter::sdCircle(q, {S * 0.5f, S * 0.5f}, S * 0.44f); });
        p.ring({S * 0.5f, S * 0.5f}, S * 0.47f, S * 0.06f, Color::hex(0x3d8bfd));
        return eng::ui::Sprite::fromTexture(p.toTexture("ownerPicture"));
    }();
    return s;
}
