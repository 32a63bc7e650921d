#pragma once
// A text element: TrueType text laid out in its rectangle (see
// engine/render/TextLayout.h for wrapping, alignment and tags). The layout is
// kept until the text, its settings, its size or its pixel scale change.

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace eng::ui {

/** Text in a rectangle. */
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(const std::string& t) { text_ = t; }

    int fontSize = 28;  ///< canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool richText = true;
    /** Shrinks the text down to minFontSize until it fits the rectangle. */
    bool bestFit = false;
    int minFontSize = 12;
    /** A text that does not fit (after shrinking) is cut short and ends in "…". */
    bool ellipsis = false;
    /** A soft drop shadow under the letters (readability over pictures). */
    bool shadow = false;
    Color shadowColor = Color(0, 0, 0, 0.35f);
    Vec2 shadowOffset{0, -2};  ///< canvas units

    void populate(UIDrawContext& ctx) override;
    /** One-line width and the height at the current width. */
    Vec2 preferredSize() const override;
    /** The layout at the last drawn scale (computes it when needed). */
    const TextLayoutResult& layout(float rasterScale = 0) const;
    /** Settings as used for the layout at a pixel scale. */
    TextSettings settings(float rasterScale) const;

protected:
    bool lookUnchanged() const override;

private:
    /** What populate reads besides the text and the graphic's own colour and rectangle. */
    struct Look {
        int fontSize = 0, minFontSize = 0;
        bool bold = false, richText = false, bestFit = false, ellipsis = false, shadow = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
        VerticalWrap verticalOverflow = VerticalWrap::Truncate;
        float lineSpacing = 0;
        Color shadowColor;
        Vec2 shadowOffset;
        bool operator==(const Look& o) const;
    };
    struct Kept {
        Look look;
        std::string text;
    };
    mutable std::unique_ptr<Kept> kept_;  ///< made on first use
    std::string text_;
    mutable TextLayoutResult cached_;
    mutable Rect cachedInk_;  ///< the box around cached_'s glyphs (units, from the rectangle's corner)
    mutable std::string cachedText_;
    mutable uint64_t cachedKey_ = 0;
    mutable float lastScale_ = 1;
    // The preferred size, asked by layout groups every frame: kept until the text or a setting it
    // depends on changes (compared exactly, not by a hash).
    mutable bool prefValid_ = false;
    mutable std::string prefText_;
    mutable TextSettings prefSettings_;
    mutable Vec2 prefSize_;
};

}  // namespace eng::ui
