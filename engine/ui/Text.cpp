#include "engine/ui/Text.h"

#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstring>

namespace eng::ui {

TextSettings Text::settings(float rasterScale) const {
    TextSettings s;
    s.bold = bold;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = richText;
    s.color = Color::white();  // the graphic's colour multiplies at draw time
    RectTransform* rt = rectTransform();
    s.extents = rt ? rt->size() : Vec2{100, 40};
    s.rasterScale = rasterScale > 0 ? rasterScale : 1.0f;
    s.bestFit = bestFit;
    s.minSize = minFontSize;
    s.ellipsis = ellipsis;
    return s;
}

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
        std::memcpy(&b, &f, 4);
        mix(b);
    }
    mix(static_cast<uint64_t>(s.alignment) | (static_cast<uint64_t>(s.bold) << 8) |
        (static_cast<uint64_t>(s.horizontalOverflow) << 9) | (static_cast<uint64_t>(s.verticalOverflow) << 10) |
        (static_cast<uint64_t>(s.richText) << 11) | (static_cast<uint64_t>(s.bestFit) << 12) |
        (static_cast<uint64_t>(s.ellipsis) << 13));
    if (key != cachedKey_ || cachedText_ != text_) {
        cached_ = layoutText(text_, s);
        cachedKey_ = key;
        cachedText_ = text_;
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

Vec2 Text::preferredSize() const {
    TextSettings s = settings(lastScale_);
    if (prefValid_ && sameLayoutInputs(s, prefSettings_) && prefText_ == text_) return prefSize_;
    prefSize_ = {preferredTextWidth(text_, s), preferredTextHeight(text_, s)};
    prefSettings_ = s;
    prefText_ = text_;
    prefValid_ = true;
    return prefSize_;
}

void Text::populate(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    // Rasterise at the pixel size the text shows at (snapped to quarter steps so small scale tweens reuse glyphs).
    const float scale = std::max(0.05f, std::round(ctx.rasterScale * 4.0f) / 4.0f);
    const TextLayoutResult& l = layout(scale);
    const Rect& r = rt->rect();
    const Color base = drawColor();
    if (shadow) {
        for (const GlyphQuad& q : l.quads) {
            Rect g(r.x + q.rect.x + shadowOffset.x, r.y + q.rect.y + shadowOffset.y, q.rect.width, q.rect.height);
            Color c = shadowColor;
            c.a *= q.color.a * base.a;
            emitRect(ctx, g, q.uv, c, q.texture);
        }
    }
    for (const GlyphQuad& q : l.quads)
        emitRect(ctx, Rect(r.x + q.rect.x, r.y + q.rect.y, q.rect.width, q.rect.height), q.uv, base * q.color,
                 q.texture);
}

}  // namespace eng::ui
