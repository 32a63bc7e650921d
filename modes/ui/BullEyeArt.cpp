/*
 * Paints the target, hit effect and rating pictures pixel by pixel and wraps them as textures,
 * materials and sprites. Each getter keeps its result in a function-local static, so the work is
 * started on the first call and later callers share the same object. The two large target pictures
 * go through a deferred painter, while the ring, spark and rays are painted within the first call.
 * Materials and the icon are built on the shared target textures, so a change to one of those
 * shows wherever it is used.
 */
#include "modes/ui/BullEyeArt.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include "core/ui/start/Painter.h"
#include "kickscene/scene/art/Shade.h"

#include <cmath>

using eng::Color;
using eng::Vec2;

namespace {

/** Rings from the outside in: outer radius as a share of the disc, colour. */
struct Band {
    float r;
    Color c;
};

std::shared_ptr<eng::Texture> rings(const Band* bands, int count, const char* name, bool bolt) {
    const int n = BullEyeArt::TARGET_PX;
    Painter p(n, n);
    const Vec2 c(n * 0.5f, n * 0.5f);
    // Leaves a 2 pixel margin: at 256 pixels R is 126, and a band of 0.95 ends at about 120.
    const float R = n * 0.5f - 2;
    // Each circle is painted over the one before, so the bands must run from the largest to the
    // smallest or the inner ones would be covered.
    for (int i = 0; i < count; ++i) p.circle(c, R * bands[i].r, bands[i].c);
    // A soft highlight across the upper left, as if lit from the stands.
    p.shade({0, 0, static_cast<float>(n), static_cast<float>(n)}, [&](Vec2 q) {
        const float dx = (q.x - c.x) / R, dy = (q.y - c.y) / R;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.97f) return Color::clear();
        // The shine is strongest at (-0.45, -0.45), where alpha is 0.35 * 0.6 = 0.21, and reaches
        // 0 at a distance of 0.7 radii.
        const float shine =
            eng::Mathf::clamp01(0.35f - 0.5f * std::sqrt((dx + 0.45f) * (dx + 0.45f) + (dy + 0.45f) * (dy + 0.45f)));
        return Color(1, 1, 1, shine * 0.6f);
    });
    if (bolt) {
        // The bolt's furthest corner lies about 0.22 R from the centre, so it stays inside the
        // innermost band of boltTarget, which ends at 0.27 R.
        const float s = R * 0.2f;
        p.polygon({{c.x + 0.15f * s, c.y - 1.1f * s},
                   {c.x - 0.55f * s, c.y + 0.15f * s},
                   {c.x - 0.02f * s, c.y + 0.1f * s},
                   {c.x - 0.2f * s, c.y + 1.1f * s},
                   {c.x + 0.55f * s, c.y - 0.2f * s},
                   {c.x + 0.04f * s, c.y - 0.15f * s}},
                  Color::hex(0xffc83d));
    }
    return p.toTexture(name);
}

/** rings' picture painted off the main thread (the bands are constants): the texture comes at once and
 *  its pixels when it is first read or drawn. */
std::shared_ptr<eng::Texture> ringsLater(const Band* bands, int count, const char* name, bool bolt) {
    // The job keeps the bands and name as bare pointers and may run after this call returns, so
    // both must outlive it. The callers pass static arrays and string literals.
    const int n = BullEyeArt::TARGET_PX;
    return art::paintLater(
        n, n, [bands, count, name, bolt] { return rings(bands, count, name, bolt); }, name);
}

}  // namespace

const std::shared_ptr<eng::Texture>& BullEyeArt::target() {
    static const Band bands[] = {{1.00f, Color::hex(0x0b1826)}, {0.95f, Color::hex(0xf4f6f8)},
                                 {0.79f, Color::hex(0xe23c3c)}, {0.62f, Color::hex(0xf4f6f8)},
                                 {0.45f, Color::hex(0xe23c3c)}, {0.27f, Color::hex(0xffc83d)},
                                 {0.11f, Color::hex(0xfff3c4)}};
    // The count must match the entries in bands, since rings has no other way to know where the
    // array ends.
    static auto t = ringsLater(bands, 7, "bullEye", false);
    return t;
}

const std::shared_ptr<eng::Texture>& BullEyeArt::boltTarget() {
    static const Band bands[] = {{1.00f, Color::hex(0x0b1826)}, {0.95f, Color::hex(0xd9ecff)},
                                 {0.79f, Color::hex(0x3d8bfd)}, {0.62f, Color::hex(0xd9ecff)},
                                 {0.45f, Color::hex(0x3d8bfd)}, {0.27f, Color::hex(0xffffff)}};
    static auto t = ringsLater(bands, 6, "bullEyeBolt", true);
    return t;
}

const std::shared_ptr<eng::Texture>& BullEyeArt::ring() {
    static auto t = [] {
        const int n = 128;
        Painter p(n, n);
        p.shade({0, 0, static_cast<float>(n), static_cast<float>(n)}, [&](Vec2 q) {
            const float d = std::sqrt((q.x - 64) * (q.x - 64) + (q.y - 64) * (q.y - 64)) / 62.0f;
            // Opacity peaks at 0.82 of the 62 pixel radius and reaches 0 at 0.66 and 0.98, inside
            // the picture's edge. Squaring softens the slopes: halfway down, 0.5 becomes 0.25.
            const float a = eng::Mathf::clamp01(1 - std::fabs(d - 0.82f) / 0.16f);
            return Color(1, 1, 1, a * a);
        });
        return p.toTexture("bullEyeRing");
    }();
    return t;
}

const std::shared_ptr<eng::Texture>& BullEyeArt::spark() {
    static auto t = [] {
        const int n = 64;
        Painter p(n, n);
        p.shade({0, 0, static_cast<float>(n), static_cast<float>(n)}, [&](Vec2 q) {
            const float x = std::fabs(q.x - 32) / 30.0f, y = std::fabs(q.y - 32) / 30.0f;
            // The sum of square roots pulls the shape in between the axes, which makes the four
            // points. At x = 0.25, y = 0 star is 0.5; at x = y = 0.25 it is already 0, and only
            // the round core, 0.4 wide, still adds a little.
            const float star = eng::Mathf::clamp01(1 - (std::sqrt(x) + std::sqrt(y)));
            const float core = eng::Mathf::clamp01(1 - std::sqrt(x * x + y * y) * 2.5f);
            return Color(1, 1, 1, eng::Mathf::clamp01(star * 1.6f + core));
        });
        return p.toTexture("bullEyeSpark");
    }();
    return t;
}

namespace {

std::shared_ptr<eng::Material> targetMat(const std::shared_ptr<eng::Texture>& tex, const char* name) {
    auto m = eng::Material::textured(tex);
    m->name = name;
    m->blend = eng::BlendMode::Alpha;
    m->cull = eng::CullMode::Off;
    // The quad's clear corners would otherwise write depth and could hide things drawn later
    // behind them.
    m->depthWrite = false;
    m->renderQueue = 2900;  // before the other transparent things: it hangs in the goal mouth
    return m;
}

}  // namespace

// Every caller gets the same material, so clone it before changing it for one target.
std::shared_ptr<eng::Material> BullEyeArt::normalMat() {
    static auto m = targetMat(target(), "bullEyeNormal");
    return m;
}

std::shared_ptr<eng::Material> BullEyeArt::boltMat() {
    static auto m = targetMat(boltTarget(), "bullEyeBolt");
    return m;
}

const std::shared_ptr<eng::ui::Sprite>& BullEyeArt::rays() {
    static auto s = [] {
        const int n = 256;
        Painter p(n, n);
        p.shade({0, 0, static_cast<float>(n), static_cast<float>(n)}, [&](Vec2 q) {
            const float dx = q.x - 128, dy = q.y - 128;
            const float d = std::sqrt(dx * dx + dy * dy) / 126.0f;
            if (d > 1) return Color::clear();
            const float a = std::atan2(dy, dx) * 6.0f / eng::Mathf::PI;  // twelve rays
            // The offset clips the wave: a crest gives 1, and the value is 0 once the cosine falls
            // to 2/7, which leaves clear gaps between the rays.
            const float ray = eng::Mathf::clamp01(1.4f * std::cos(a * eng::Mathf::PI) - 0.4f);
            // The fade is squared, so halfway out a ray keeps a quarter of its strength.
            return Color(1, 1, 1, ray * (1 - d) * (1 - d));
        });
        return eng::ui::Sprite::fromTexture(p.toTexture("bullEyeRays"));
    }();
    return s;
}

const std::shared_ptr<eng::ui::Sprite>& BullEyeArt::targetIcon() {
    static auto s = eng::ui::Sprite::fromTexture(target());
    return s;
}
