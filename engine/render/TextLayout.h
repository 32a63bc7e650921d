#pragma once
// Lays text out in a rectangle: line breaks, wrapping (at spaces, and next to
// Chinese characters but never inside a run of Latin letters or digits, nor
// before closing or after opening punctuation such as "。"), alignment, line spacing, shrink-to-fit and
// simple tags: <color=#rrggbb>…</color> (also #rrggbbaa and a few names) and
// <b>…</b>. Sizes are in layout units; rasterScale gives the pixels per unit
// the glyphs are rasterised at, so text stays sharp at any canvas scale.

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace eng {

class Font;
class Texture;

/** Where text sits in its rectangle. */
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

/** How to lay a text out. */
struct TextSettings {
    Font* font = nullptr;      ///< null: the regular game font
    bool bold = false;         ///< the bold game font (when font is null)
    int fontSize = 28;         ///< em size, layout units
    float lineSpacing = 1.0f;  ///< multiplies the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool richText = true;
    Color color = Color::white();
    Vec2 extents{100, 40};     ///< the rectangle's size, layout units
    float rasterScale = 1.0f;  ///< pixels per layout unit
    bool bestFit = false;      ///< shrink (down to minSize) until the text fits
    int minSize = 10;
    /** A text that still does not fit ends in "…" where it is cut (after shrinking, when bestFit is on). */
    bool ellipsis = false;
};

/** One glyph to draw: its rectangle (units, from the rectangle's lower-left corner), atlas part and colour. */
struct GlyphQuad {
    Rect rect;
    Rect uv;
    const Texture* texture = nullptr;
    Color color;
};

/** The laid-out text. */
struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    Vec2 size;  ///< width of the widest line and height of all lines, units
    int lineCount = 0;
    int fontSizeUsed = 0;
    bool truncated = false;   ///< lines were dropped for lack of height
    bool ellipsised = false;  ///< the text was cut short and ends in "…"
    int brokenWords = 0;      ///< words cut across lines because no break fitted the width
    /** Where each kept line begins, in code points of the visible text (tags removed). */
    std::vector<int> lineStarts;
    /** Start of each character (in code points of the visible text) on its line, for carets: x, baseline y. */
    std::vector<Vec2> caretPositions;
    float lineHeight = 0;  ///< units
};

/** Lays text out. */
TextLayoutResult layoutText(const std::string& text, const TextSettings& s);
/** Width of the text on one line (its widest line), units. */
float preferredTextWidth(const std::string& text, const TextSettings& s);
/** Height the text needs at the settings' width (wrapping when asked), units. */
float preferredTextHeight(const std::string& text, const TextSettings& s);
/** The text with its tags removed. */
std::string stripTags(const std::string& text);

}  // namespace eng
