/*
 * Turns images and textures into quads and fans in a draw list, and tells the UI system when their
 * look has changed. A look stamp compares the present settings with a remembered copy and takes a
 * new number on any difference. Drawing starts from the element's rectangle, drops what lies
 * wholly outside the mask, splits it into pieces by image type, and sends the rectangular pieces
 * through one emitter that applies the fade and the clip. Stamps come from one shared counter, and
 * the comparison overwrites its own memory, so asking is not free of side effects.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::ui {

// A null result is cached too, and stays until the component epoch moves.
RectTransform* Graphic::rectTransform() const {
    if (rectEpoch_ != SceneEpochs::components) {
        rect_ = getComponent<RectTransform>();
        rectEpoch_ = SceneEpochs::components;
    }
    return rect_;
}

namespace {
uint64_t g_lookStamps = 0;

// Compares raw bytes, so a NaN equals itself and 0 differs from -0. Use it only for types without
// padding, whose stray bytes would count as differences.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// Calls lookUnchanged exactly once, since that call also stores the present look: a second call
// would report no change. A stamp of 0 means never asked, so the first call always hands out a
// number. A graphic that keeps the default lookUnchanged gets a new stamp on every call.
uint64_t Graphic::lookStamp() const {
    const bool same = lookUnchanged();
    if (!same || lookStamp_ == 0) lookStamp_ = ++g_lookStamps;
    return lookStamp_;
}

bool Graphic::baseLookUnchanged() const {
    RectTransform* rt = rectTransform();
    // The width and height of -1 stand for having no RectTransform, so gaining or losing one
    // normally shows up as a changed rectangle.
    const Rect rect = rt ? rt->rect() : Rect(0, 0, -1, -1);
    if (!keptBase_) {
        keptBase_ = std::make_unique<KeptBase>(KeptBase{color, tint_, rect, raycastTarget});
        return false;
    }
    KeptBase& k = *keptBase_;
    bool same = keep(k.color, color);
    // keep stands to the left of && on purpose: with same first, an earlier difference would skip
    // the call, the new value would not be remembered, and the next call would report a change
    // again.
    same = keep(k.tint, tint_) && same;
    same = keep(k.rect, rect) && same;
    same = k.raycastTarget == raycastTarget && same;
    k.raycastTarget = raycastTarget;
    return same;
}

// Transforms all four corners and tests their bounding box, so it also works for turned elements,
// where it may keep something that is really outside but does not drop something inside. With a
// clip starting at x = 100, a box ending at 99.5 is kept and one ending at 98.5 is dropped.
bool Graphic::outsideClip(const UIDrawContext& ctx, const Rect& r) {
    const Mat4& m = ctx.world;
    const Vec2 l[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& p : l) {
        const float x = m.m[0] * p.x + m.m[4] * p.y + m.m[12], y = m.m[1] * p.x + m.m[5] * p.y + m.m[13];
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const Rect& k = ctx.clipRect;
    constexpr float margin = 1.0f;  // pixels: rounding differences between this box and each quad's own
    return x1 < k.x - margin || x0 > k.xMax() + margin || y1 < k.y - margin || y0 > k.yMax() + margin;
}

void Graphic::crossFadeTint(const Color& target, float seconds) {
    // The running fade must stop first, or it would go on writing tint_ over the new one. The new
    // fade starts from the tint reached so far, so an interrupted fade does not jump.
    tintTween_.kill();
    if (seconds <= 0 || !Engine::exists()) {
        tint_ = target;
        return;
    }
    tintTween_ = Tweens::color(this, tint_, target, seconds, [this](const Color& c) { tint_ = c; });
    tintTween_.setRealTime().setEase(Ease::Linear);
}

void Graphic::emitRect(UIDrawContext& ctx, const Rect& r, const Rect& uv, const Color& c, const Texture* tex) {
    const Mat4& m = ctx.world;
    const uint32_t rgba = DrawList2D::pack(c.withAlpha(c.a * ctx.alpha));
    // The top byte is the packed alpha, so a colour faded to zero after packing adds no geometry.
    if ((rgba >> 24) == 0) return;
    // These two terms are the turn and skew of the 2D matrix. When both are near zero the
    // rectangle stays upright on screen and can be cut exactly; anything else, a quarter turn
    // included, goes through emitQuad.
    if (std::fabs(m.m[1]) < 1e-6f && std::fabs(m.m[4]) < 1e-6f) {
        // Axis-aligned: clip exactly, adjusting the texture coordinates.
        float x0 = m.m[0] * r.x + m.m[12], x1 = m.m[0] * r.xMax() + m.m[12];
        float y0 = m.m[5] * r.y + m.m[13], y1 = m.m[5] * r.yMax() + m.m[13];
        float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
        // A negative scale mirrors the element. Swapping the edges together with their texture
        // coordinates keeps the picture mirrored while giving the clip code x0 <= x1.
        if (x1 < x0) {
            std::swap(x0, x1);
            std::swap(u0, u1);
        }
        if (y1 < y0) {
            std::swap(y0, y1);
            std::swap(v0, v1);
        }
        if (ctx.clip) {
            const Rect& k = ctx.clipRect;
            // Also protects the divisions below: a rectangle of zero width that gets past this
            // line lies strictly inside the clip, so neither side is cut and w is not divided by.
            if (x1 <= k.x || x0 >= k.xMax() || y1 <= k.y || y0 >= k.yMax()) return;
            const float w = x1 - x0, h = y1 - y0;
            if (x0 < k.x) {
                u0 += (u1 - u0) * (k.x - x0) / w;
                x0 = k.x;
            }
            if (x1 > k.xMax()) {
                // Divides by the width left after the first cut, because u0 has moved along with
                // x0. A quad over 0..100 with u 0..1 and a clip of 25..75 first gets u0 = 0.25,
                // then loses 0.75 * 25 / 75 = 0.25 and ends at u1 = 0.75.
                u1 -= (u1 - u0) * (x1 - k.xMax()) / (x1 - x0);
                x1 = k.xMax();
            }
            if (y0 < k.y) {
                v0 += (v1 - v0) * (k.y - y0) / h;
                y0 = k.y;
            }
            if (y1 > k.yMax()) {
                v1 -= (v1 - v0) * (y1 - k.yMax()) / (y1 - y0);
                y1 = k.yMax();
            }
        }
        if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
        const Vec2 p[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const Vec2 t[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        ctx.list->addQuad(tex, p, t, rgba);
        return;
    }
    // Corners run bottom-left, top-left, top-right, bottom-right; positions and texture
    // coordinates must keep the same order.
    const Vec2 l[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    const Vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    emitQuad(ctx, l, t, c, tex);
}

void Graphic::emitQuad(UIDrawContext& ctx, const Vec2 l[4], const Vec2 uv[4], const Color& c, const Texture* tex) {
    const uint32_t rgba = DrawList2D::pack(c.withAlpha(c.a * ctx.alpha));
    if ((rgba >> 24) == 0) return;
    Vec2 p[4];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec3 w = ctx.world.multiplyPoint3x4({l[i].x, l[i].y, 0});
        p[i] = {w.x, w.y};
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    // Turned quads are only culled by a mask, not cut.
    if (ctx.clip &&
        (x1 <= ctx.clipRect.x || x0 >= ctx.clipRect.xMax() || y1 <= ctx.clipRect.y || y0 >= ctx.clipRect.yMax()))
        return;
    ctx.list->addQuad(tex, p, uv, rgba);
}

// ---- Image

bool Image::SpriteLook::operator==(const SpriteLook& o) const {
    // The fields are compared as well as the pointers, so a sprite edited in place still counts as
    // a change.
    return sprite == o.sprite && texture == o.texture && sameBits(rect, o.rect) && sameBits(border, o.border) &&
           sameBits(pixelsPerUnit, o.pixelsPerUnit);
}

Image::SpriteLook Image::lookOf(const Sprite* s) {
    if (!s) return {};
    return {s, s->texture.get(), s->rect, s->border, s->pixelsPerUnit};
}

bool Image::Look::operator==(const Look& o) const {
    return sprite == o.sprite && shadow == o.shadow && type == o.type && fillMethod == o.fillMethod &&
           fillOrigin == o.fillOrigin && fillClockwise == o.fillClockwise && preserveAspect == o.preserveAspect &&
           sameBits(fillAmount, o.fillAmount) && sameBits(pixelsPerUnitMultiplier, o.pixelsPerUnitMultiplier) &&
           sameBits(shadowColor, o.shadowColor) && sameBits(shadowOutset, o.shadowOutset);
}

bool Image::lookUnchanged() const {
    const Look now{lookOf(sprite.get()),
                   lookOf(shadowSprite.get()),
                   type,
                   fillMethod,
                   fillOrigin,
                   fillClockwise,
                   preserveAspect,
                   fillAmount,
                   pixelsPerUnitMultiplier,
                   shadowColor,
                   shadowOutset};
    // Asked before the early return, so the base part is remembered on the first call too.
    bool same = baseLookUnchanged();
    if (!kept_) {
        kept_ = std::make_unique<Look>(now);
        return false;
    }
    if (!(now == *kept_)) {
        *kept_ = now;
        same = false;
    }
    return same;
}

// A sliced image asks for just its corners, the smallest size at which the borders need no
// shrinking. Borders of 20 left and right with pixelsPerUnit 2 and a multiplier of 1 give a width
// of 40 / 2 = 20. No sprite means no preference.
Vec2 Image::preferredSize() const {
    if (!sprite) return {-1, -1};
    if (type == ImageType::Sliced) {
        const float k = 1.0f / (sprite->pixelsPerUnit * std::max(0.01f, pixelsPerUnitMultiplier));
        return {(sprite->border.x + sprite->border.z) * k, (sprite->border.y + sprite->border.w) * k};
    }
    return sprite->size();
}

void Image::populate(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (ctx.clip && !(type == ImageType::Filled && fillMethod == FillMethod::Radial360)) {
        // Scrolled out of its mask: nothing to emit (a radial fill's fan is never cut, so it is left alone).
        Rect b = r;
        if (shadowSprite && shadowColor.a > 0) {
            // The shadow may reach beyond the image, so the box tested covers both; otherwise a
            // shadow still in view would vanish with its image. The min and max keep a negative
            // outset from making the box smaller than the image.
            const float x0 = std::min(r.x, r.x - shadowOutset.x), y0 = std::min(r.y, r.y - shadowOutset.y);
            const float x1 = std::max(r.xMax(), r.xMax() + shadowOutset.z),
                        y1 = std::max(r.yMax(), r.yMax() + shadowOutset.w);
            b = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        if (outsideClip(ctx, b)) return;
    }
    const Color c = drawColor();
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    if (shadowSprite && shadowColor.a > 0) {
        Color sc = shadowColor;
        // The shadow follows the image's own alpha and tint; the group fade is applied later, when
        // each quad is emitted.
        sc.a *= c.a;
        const Rect sr(r.x - shadowOutset.x, r.y - shadowOutset.y, r.width + shadowOutset.x + shadowOutset.z,
                      r.height + shadowOutset.y + shadowOutset.w);
        // Emitted before the image so that it lies beneath it.
        populateSliced(ctx, *shadowSprite, sr, sc, 1.0f);
    }
    // A sliced sprite without borders falls through to the plain rectangle below.
    if (sprite && type == ImageType::Sliced && sprite->hasBorder())
        return populateSliced(ctx, *sprite, r, c, pixelsPerUnitMultiplier);
    if (type == ImageType::Filled) return populateFilled(ctx, r, c);
    if (sprite && preserveAspect && sprite->rect.height > 0 && r.height > 0) {
        // Compares the shapes to choose which side to shrink. A 100 x 100 sprite in a 300 x 200
        // rectangle has sa = 1 and ra = 1.5, so the width becomes 200 and x moves right by 50 to
        // centre it.
        const float sa = sprite->rect.width / sprite->rect.height, ra = r.width / r.height;
        if (ra > sa) {
            float w = r.height * sa;
            r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            float h = r.width / sa;
            r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    Rect uv(0, 0, 1, 1);
    if (sprite && sprite->texture) {
        Vec2 a = sprite->uvAt(0, 0), b = sprite->uvAt(sprite->rect.width, sprite->rect.height);
        uv = Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    emitRect(ctx, r, uv, c, tex);
}

void Image::populateSliced(UIDrawContext& ctx, const Sprite& s, const Rect& r, const Color& c, float ppuMul) {
    // Border pixels become canvas units by this factor; a larger ppuMul gives thinner borders, and
    // the floor of 0.01 keeps a zero multiplier from dividing by zero.
    const float k = 1.0f / (s.pixelsPerUnit * std::max(0.01f, ppuMul));
    float bl = s.border.x * k, bb = s.border.y * k, br = s.border.z * k, bt = s.border.w * k;
    // Corners shrink together when the rectangle is smaller than the two borders.
    if (bl + br > r.width && bl + br > 0) {
        // Scaling both by one factor keeps their proportion and makes them meet exactly: borders
        // of 20 and 40 in a width of 30 give f = 0.5, so 10 and 20 with no middle column.
        float f = r.width / (bl + br);
        bl *= f;
        br *= f;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float f = r.height / (bb + bt);
        bb *= f;
        bt *= f;
    }
    const float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    // Texture cuts stay in sprite pixels and ignore the shrinking above, so a squeezed corner
    // still shows its whole picture.
    const float us[4] = {0, s.border.x, s.rect.width - s.border.z, s.rect.width};
    const float vs[4] = {0, s.border.y, s.rect.height - s.border.w, s.rect.height};
    const Texture* tex = s.texture.get();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Vec2 a = s.uvAt(us[i], vs[j]), b = s.uvAt(us[i + 1], vs[j + 1]);
            emitRect(ctx, Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]),
                     Rect(a.x, a.y, b.x - a.x, b.y - a.y), c, tex);
        }
}

void Image::populateFilled(UIDrawContext& ctx, const Rect& r, const Color& c) {
    const float f = Mathf::clamp01(fillAmount);
    if (f <= 0) return;
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Vec2 a{0, 0}, b{1, 1};
    if (sprite && sprite->texture) {
        a = sprite->uvAt(0, 0);
        b = sprite->uvAt(sprite->rect.width, sprite->rect.height);
    }
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // Rectangle and texture coordinates are cut by the same fraction, so the fill uncovers the
        // picture instead of squashing it.
        Rect q = r;
        Rect uv(a.x, a.y, b.x - a.x, b.y - a.y);
        if (fillMethod == FillMethod::Horizontal) {
            q.width = r.width * f;
            uv.width *= f;
            if (fillOrigin == 1) {
                // Filling from the far side keeps that edge fixed: at f = 0.25, a rectangle from 0
                // to 200 is drawn from 150 to 200, with the matching last quarter of the texture.
                q.x = r.xMax() - q.width;
                uv.x = b.x - uv.width;
            }
        } else {
            q.height = r.height * f;
            uv.height *= f;
            if (fillOrigin == 1) {
                q.y = r.yMax() - q.height;
                uv.y = b.y - uv.height;
            }
        }
        emitRect(ctx, q, uv, c, tex);
        return;
    }
    // Radial: a fan from the centre sweeping f of a full turn from the origin side.
    const Vec2 centre = r.center();
    const float startAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = startAngle[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow counter-clockwise, so a clockwise fill sweeps negative. From the bottom at -90
    // degrees, a quarter fill ends at -180, the left side.
    const float sweep = f * 2.0f * Mathf::PI * (fillClockwise ? -1.0f : 1.0f);
    // A full turn takes 48 steps of 7.5 degrees and smaller fills take proportionally fewer, with
    // at least 3 for a sliver.
    const int steps = std::max(3, static_cast<int>(std::ceil(f * 48)));
    const float halfW = r.width * 0.5f, halfH = r.height * 0.5f;
    auto edgePoint = [&](float ang) {
        // The point of the rectangle's edge in that direction (so the fill covers the corners).
        float dx = std::cos(ang), dy = std::sin(ang);
        // Takes the nearer of the vertical and horizontal sides along the ray; a ray parallel to a
        // side gets a huge distance so that the other one decides. With half sizes 50 and 30 at 45
        // degrees, the horizontal side wins and the point lies 30 across and 30 up from the
        // centre.
        float t = std::min(std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };
    auto uvOf = [&](Vec2 p) {
        return Vec2{a.x + (b.x - a.x) * (p.x - r.x) / std::max(1e-6f, r.width),
                    a.y + (b.y - a.y) * (p.y - r.y) / std::max(1e-6f, r.height)};
    };
    std::vector<Vec2> pts, uvs;
    pts.push_back(centre);
    uvs.push_back(uvOf(centre));
    // Runs to steps inclusive, as n wedges need n + 1 edge points: a quarter fill has 12 steps
    // and, with the centre, 14 points.
    for (int i = 0; i <= steps; ++i) {
        Vec2 p = edgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        pts.push_back(p);
        uvs.push_back(uvOf(p));
    }
    // The fan bypasses emitRect, so the group fade has to be applied here.
    const Color cc = c.withAlpha(c.a * ctx.alpha);
    if (cc.a <= 0) return;
    std::vector<Vec2> world(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec3 w = ctx.world.multiplyPoint3x4({pts[i].x, pts[i].y, 0});
        world[i] = {w.x, w.y};
    }
    ctx.list->addFan(tex, world.data(), uvs.data(), static_cast<int>(world.size()), DrawList2D::pack(cc));
}

// ---- RawImage

bool RawImage::lookUnchanged() const {
    bool same = baseLookUnchanged();
    same = keep(keptUv_, uvRect) && same;
    // Only the pointer is compared: new contents drawn into the same texture do not move the
    // stamp.
    if (keptTexture_ != texture.get()) {
        keptTexture_ = texture.get();
        same = false;
    }
    return same;
}

void RawImage::populate(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || (ctx.clip && outsideClip(ctx, rt->rect()))) return;
    emitRect(ctx, rt->rect(), uvRect, drawColor(), texture ? texture.get() : nullptr);
}

}  // namespace eng::ui
