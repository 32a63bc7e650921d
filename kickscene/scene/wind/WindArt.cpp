/*
 * Paints two 128 × 128 pictures point by point: each painter gets a point and answers with its
 * colour from distance and angle tests. The function-local statics build each sprite on the first
 * call and hand out the same one afterwards. The painters own all they need, the arrow's outline
 * being captured by copy.
 */
#include "kickscene/scene/wind/WindArt.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "kickscene/scene/art/Shade.h"

#include <cmath>
#include <vector>

using eng::Color;
using eng::Vec2;

const std::shared_ptr<eng::ui::Sprite>& WindArt::arrow() {
    static const std::shared_ptr<eng::ui::Sprite> s = [] {
        // A fat arrow along +x with a dark rim, 128 × 128 so that it turns about its centre.
        const std::vector<Vec2> shape = {{14, 50}, {70, 50}, {70, 24}, {116, 64}, {70, 104}, {70, 78}, {14, 78}};
        auto t = art::shadeLater(
            128, 128,
            [shape](Vec2 p) {
                float edge = 1e9f;
                // The modulo joins the last corner to the first, so the outline is closed and edge
                // ends as the distance to the nearest of its sides.
                for (size_t i = 0; i < shape.size(); ++i)
                    edge = std::min(edge, art::segmentDistance(p, shape[i], shape[(i + 1) % shape.size()]));
                const bool in = art::insidePolygon(p, shape);
                // The fill runs from white at y 24 to pale blue at y 104, where (104 - 24) / 80
                // reaches 1.
                if (in && edge > 5) return Color::lerp(Color::hex(0xffffff), Color::hex(0xd8ecff), (p.y - 24) / 80);
                // The rim is what remains: 5 units inside the outline and 2.5 outside it.
                if (in || edge <= 2.5f) return Color::hex(0x0b1826, 0.9f);
                return Color::clear();
            },
            "windArrow");
        return eng::ui::Sprite::fromTexture(t);
    }();
    return s;
}

const std::shared_ptr<eng::ui::Sprite>& WindArt::fan() {
    static const std::shared_ptr<eng::ui::Sprite> s = [] {
        auto t = art::shadeLater(
            128, 128,
            [](Vec2 p) {
                const Vec2 c(64, 64);
                const Vec2 d = p - c;
                const float r = d.magnitude();
                if (r <= 11) return Color::hex(0x0b1826);
                if (r <= 15) return Color::hex(0xffc83d);
                // Three curved blades: a lobe every 120 degrees, swept with the radius.
                float a = std::atan2(d.y, d.x) * eng::Mathf::Rad2Deg - r * 0.9f;
                // Adding 720 keeps the angle positive, since fmod would keep a minus sign; the
                // fold to 0..120 then draws one blade, centred on 60, three times.
                a = std::fmod(a + 720.0f, 120.0f);
                // Half a blade's width in degrees swells and shrinks with the radius: at 29 the
                // sine is 1 and the blade reaches 34 * 0.6 + 4 = 24.4 degrees to each side, at 58
                // only 4.
                const float half = 34.0f * std::sin(std::min(1.0f, r / 58.0f) * eng::Mathf::PI);
                if (r < 58 && std::abs(a - 60) < half * 0.6f + 4) return Color::hex(0xffc83d);
                if (r < 60 && std::abs(a - 60) < half * 0.6f + 7) return Color::hex(0x0b1826, 0.85f);
                return Color::clear();
            },
            "windFan");
        return eng::ui::Sprite::fromTexture(t);
    }();
    return s;
}
