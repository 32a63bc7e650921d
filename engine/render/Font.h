#pragma once
// TrueType text. Glyphs are rasterised with stb_truetype on first use into a
// shared atlas of 1024 x 1024 pages. A Font is a chain of faces: Latin comes
// from DejaVu Sans, anything it lacks (Chinese) from Droid Sans Fallback.
// Paths default to the Debian packages' files and can be changed by the
// environment (TOUCHLINE_FONT_REGULAR, TOUCHLINE_FONT_BOLD, TOUCHLINE_FONT_CJK)
// or by Font::setPath before the first text is drawn.

#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture;
struct FontFace;

/** One rasterised glyph at one pixel size. Offsets are pixels from the pen on the baseline, y up. */
struct Glyph {
    const Texture* atlas = nullptr;  ///< null for a glyph with no ink (space)
    Rect uv;                         ///< its place in the atlas, 0..1
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float advance = 0;
};

/** The font files the game uses. */
enum class FontRole { Regular, Bold, Cjk };

/** A typeface with fallbacks, rasterised on demand. */
class Font {
public:
    /** The game's regular and bold fonts (made on first use). */
    static Font& regular();
    static Font& bold();
    /** Changes a font file before first use (later calls affect fonts made after them). */
    static void setPath(FontRole role, const std::string& path);
    static std::string path(FontRole role);

    /** The glyph of a code point at an em size in pixels (1..256); missing glyphs give an empty box glyph. */
    const Glyph& glyph(uint32_t codepoint, int pixelSize);
    /** Distance from the baseline up to the top of tall letters, pixels. */
    float ascent(int pixelSize) const;
    /** Distance from the baseline down (a positive number), pixels. */
    float descent(int pixelSize) const;
    /** Baseline-to-baseline distance at line spacing 1, pixels. */
    float lineHeight(int pixelSize) const;
    /** Whether any face of the chain has the code point. */
    bool hasGlyph(uint32_t codepoint) const;
    /** False when no font file could be read (text then draws nothing). */
    bool loaded() const { return !faces_.empty(); }

    /** Every atlas page so far (tests, debugging). */
    static const std::vector<std::shared_ptr<Texture>>& atlasPages();

    explicit Font(std::vector<std::string> files);
    ~Font();

private:
    std::vector<std::shared_ptr<FontFace>> faces_;
    std::unordered_map<uint64_t, Glyph> cache_;
};

/** Decodes the next code point of UTF-8 text at i (advancing i); bad bytes give U+FFFD. */
uint32_t decodeUtf8(const std::string& s, size_t& i);
/** Appends a code point as UTF-8. */
void appendUtf8(std::string& out, uint32_t cp);
/** Number of code points in UTF-8 text. */
size_t utf8Length(const std::string& s);

}  // namespace eng
