/*
 * Turns a text element's fields into positioned glyph quads and emits them for drawing. Both
 * measuring and drawing gather their inputs through one settings snapshot, then go through
 * separate caches, one for the laid-out quads and one for the preferred size. The raster scale of
 * the latest layout is remembered and reused when measuring. Drawing has to run the layout before
 * it reads the ink box, because the box is refreshed only along with the quads.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::ui {

// The extents come from the rectangle of the last layout pass, or 100 x 40 without a
// RectTransform. A scale of zero or less becomes 1.
TextSettings Text::settings(float rasterScale) const {
    TextSettings s;
    s.bold = bold;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = richText;
    // Keeping white here also means a tint or fade reuses the cached quads.
    s.color = Color::white();  // the graphic's colour multiplies at draw time
    RectTransform* rt = rectTransform();
    s.extents = rt ? rt->size() : Vec2{100, 40};
    s.rasterScale = rasterScale > 0 ? rasterScale : 1.0f;
    s.bestFit = bestFit;
    s.minSize = minFontSize;
    s.ellipsis = ellipsis;
    return s;
}

// Returns a reference to the one cached result, which a later call with other inputs overwrites. A
// scale of zero or less means the scale of the previous call.
const TextLayoutResult& Text::layout(float rasterScale) const {
    if (rasterScale <= 0) rasterScale = lastScale_;
    lastScale_ = rasterScale;
    TextSettings s = settings(rasterScale);
    // A cheap key of everything the layout depends on besides the text.
    float parts[] = {static_cast<float>(s.fontSize), s.lineSpacing, s.extents.x, s.extents.y, s.rasterScale,
                     static_cast<float>(s.minSize)};
    uint64_t key = 1469598103934665603ull;
    auto mix = [&key](uint64_t v) { key = (key ^ v) * 1099511628211ull; };
    for (float f : parts) {
        uint32_t b;
        // Hashes the float's bits, since a cast to an integer would make 1.25 and 1.5 look alike.
        std::memcpy(&b, &f, 4);
        mix(b);
    }
    mix(static_cast<uint64_t>(s.alignment) | (static_cast<uint64_t>(s.bold) << 8) |
        (static_cast<uint64_t>(s.horizontalOverflow) << 9) | (static_cast<uint64_t>(s.verticalOverflow) << 10) |
        (static_cast<uint64_t>(s.richText) << 11) | (static_cast<uint64_t>(s.bestFit) << 12) |
        (static_cast<uint64_t>(s.ellipsis) << 13));
    // The hash covers only the settings; the text is compared in full.
    if (key != cachedKey_ || cachedText_ != text_) {
        cached_ = layoutText(text_, s);
        cachedKey_ = key;
        cachedText_ = text_;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (size_t i = 0; i < cached_.quads.size(); ++i) {
            const Rect& q = cached_.quads[i].rect;
            // The first quad seeds the box, so the origin is not pulled in: quads spanning 10..20
            // and 25..40 give 10..40, not 0..40. With no quads the box stays empty at 0, 0.
            x0 = i ? std::min(x0, q.x) : q.x;
            y0 = i ? std::min(y0, q.y) : q.y;
            x1 = i ? std::max(x1, q.xMax()) : q.xMax();
            y1 = i ? std::max(y1, q.yMax()) : q.yMax();
        }
        cachedInk_ = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return cached_;
}

namespace {
bool sameLayoutInputs(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.bold == b.bold && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing &&
           a.alignment == b.alignment && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.richText == b.richText && a.color == b.color &&
           a.extents == b.extents && a.rasterScale == b.rasterScale && a.bestFit == b.bestFit && a.minSize == b.minSize;
}
}  // namespace

// Floats are compared exactly, so even a slight resize of the rectangle measures again.
Vec2 Text::preferredSize() const {
    TextSettings s = settings(lastScale_);
    if (prefValid_ && sameLayoutInputs(s, prefSettings_) && prefText_ == text_) return prefSize_;
    prefSize_ = {preferredTextWidth(text_, s), preferredTextHeight(text_, s)};
    prefSettings_ = s;
    prefText_ = text_;
    prefValid_ = true;
    return prefSize_;
}

// Floats, colour and offset are compared by their bytes, so a NaN equals itself and does not count
// as a change on every call.
bool Text::Look::operator==(const Look& o) const {
    return fontSize == o.fontSize && minFontSize == o.minFontSize && bold == o.bold && richText == o.richText &&
           bestFit == o.bestFit && ellipsis == o.ellipsis && shadow == o.shadow && alignment == o.alignment &&
           horizontalOverflow == o.horizontalOverflow && verticalOverflow == o.verticalOverflow &&
           std::memcmp(&lineSpacing, &o.lineSpacing, sizeof(float)) == 0 &&
           std::memcmp(&shadowColor, &o.shadowColor, sizeof(Color)) == 0 &&
           std::memcmp(&shadowOffset, &o.shadowOffset, sizeof(Vec2)) == 0;
}

// Compares with the state kept by the previous call and then stores the current one, so asking
// twice in a row consumes the change. The first call has nothing to compare with and reports a
// change.
bool Text::lookUnchanged() const {
    const Look now{fontSize,    minFontSize, bold,        richText,           bestFit,
                   ellipsis,    shadow,      alignment,   horizontalOverflow, verticalOverflow,
                   lineSpacing, shadowColor, shadowOffset};
    bool same = baseLookUnchanged();
    if (!kept_) {
        kept_ = std::make_unique<Kept>(Kept{now, text_});
        return false;
    }
    if (!(now == kept_->look)) {
        kept_->look = now;
        same = false;
    }
    // Checked even when the look already differed; otherwise a text change made at the same time
    // would be reported again on the next call.
    if (kept_->text != text_) {
        kept_->text = text_;
        same = false;
    }
    return same;
}

void Text::populate(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    // Rasterise at the pixel size the text shows at (snapped to quarter steps so small scale tweens reuse glyphs).
    const float scale = std::max(0.05f, std::round(ctx.rasterScale * 4.0f) / 4.0f);
    const TextLayoutResult& l = layout(scale);
    const Rect& r = rt->rect();
    if (ctx.clip) {
        // Scrolled out of its mask: no glyph would be kept.
        Rect ink(r.x + cachedInk_.x, r.y + cachedInk_.y, cachedInk_.width, cachedInk_.height);
        if (shadow) {
            // The box grows only toward the shadow: ink 0..100 with an offset of 3 becomes 0..103,
            // with -3 it becomes -3..100.
            const float x0 = std::min(ink.x, ink.x + shadowOffset.x), y0 = std::min(ink.y, ink.y + shadowOffset.y);
            const float x1 = std::max(ink.xMax(), ink.xMax() + shadowOffset.x),
                        y1 = std::max(ink.yMax(), ink.yMax() + shadowOffset.y);
            ink = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        if (outsideClip(ctx, ink)) return;
    }
    const Color base = drawColor();
    if (shadow) {
        // All shadows go out before any glyph, so none falls over a neighbouring letter.
        for (const GlyphQuad& q : l.quads) {
            Rect g(r.x + q.rect.x + shadowOffset.x, r.y + q.rect.y + shadowOffset.y, q.rect.width, q.rect.height);
            Color c = shadowColor;
            // The shadow fades with the text: alpha 0.5 under a base alpha of 0.4 gives 0.2 for an
            // opaque glyph.
            c.a *= q.color.a * base.a;
            emitRect(ctx, g, q.uv, c, q.texture);
        }
    }
    // Quads are relative to the rectangle's minimum corner, while drawing is relative to the
    // pivot: in a 200-wide rectangle with a centred pivot, a quad at x 10 lands at -90.
    for (const GlyphQuad& q : l.quads)
        emitRect(ctx, Rect(r.x + q.rect.x, r.y + q.rect.y, q.rect.width, q.rect.height), q.uv, base * q.color,
                 q.texture);
}

}  // namespace eng::ui
