#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

struct Char {
    uint32_t cp;
    Color color;
    bool bold;
};

bool parseColor(const std::string& v, Color& out) {
    static const struct {
        const char* name;
        uint32_t rgb;
    } names[] = {{"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x00ff00},
                 {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080},
                 {"gray", 0x808080},  {"cyan", 0x00ffff}};
    for (auto& n : names)
        if (v == n.name) {
            out = Color::hex(n.rgb);
            return true;
        }
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    for (size_t i = 1; i < v.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    uint32_t x = static_cast<uint32_t>(std::strtoul(v.c_str() + 1, nullptr, 16));
    out = v.size() == 7 ? Color::hex(x) : Color::hex(x >> 8, static_cast<float>(x & 0xff) / 255.0f);
    return true;
}

/** Splits text into characters with their colour and weight, reading tags when asked. */
std::vector<Char> parse(const std::string& text, const TextSettings& s) {
    std::vector<Char> out;
    out.reserve(text.size());
    std::vector<Color> colors{s.color};
    int bold = s.bold ? 1 : 0;
    for (size_t i = 0; i < text.size();) {
        if (s.richText && text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string::npos) {
                std::string tag = text.substr(i + 1, end - i - 1);
                bool known = true;
                Color c;
                if (tag.rfind("color=", 0) == 0 && parseColor(tag.substr(6), c))
                    colors.push_back(c.withAlpha(c.a * s.color.a));
                else if (tag == "/color" && colors.size() > 1)
                    colors.pop_back();
                else if (tag == "b")
                    ++bold;
                else if (tag == "/b" && bold > 0)
                    --bold;
                else
                    known = false;
                if (known) {
                    i = end + 1;
                    continue;
                }
            }
        }
        uint32_t cp = decodeUtf8(text, i);
        if (cp == '\r') continue;
        out.push_back({cp, colors.back(), bold > 0});
    }
    return out;
}

/** Chinese, Japanese and Korean characters can break a line anywhere. */
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

/** Punctuation that closes a phrase never starts a line ("。" and "）" stay with the text before them). */
bool closesPhrase(uint32_t cp) {
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF09:
        case 0x3009:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3015:
        case 0x3017:
        case 0x201D:
        case 0x2019:
        case 0x2026:
        case 0xFF5E:
        case ',':
        case '.':
        case '!':
        case '?':
        case ':':
        case ';':
        case ')':
        case ']':
        case '}':
        case '%':
            return true;
        default:
            return false;
    }
}

/** Punctuation that opens a phrase never ends a line. */
bool opensPhrase(uint32_t cp) {
    switch (cp) {
        case 0xFF08:
        case 0x3008:
        case 0x300A:
        case 0x300C:
        case 0x300E:
        case 0x3010:
        case 0x3014:
        case 0x3016:
        case 0x201C:
        case 0x2018:
        case '(':
        case '[':
        case '{':
            return true;
        default:
            return false;
    }
}

/** A line may break between the characters before and at i (spaces are handled apart): next to a Chinese
 *  character, but never inside a run of Latin letters or digits, next to a number, before closing or
 *  after opening punctuation. */
bool mayBreakBefore(const std::vector<Char>& chars, size_t i) {
    if (i == 0 || i >= chars.size()) return false;
    const uint32_t a = chars[i - 1].cp, b = chars[i].cp;
    if (a == ' ' || b == ' ' || a == '\n') return false;
    if (!breaksAnywhere(a) && !breaksAnywhere(b)) return false;
    // A number stays with the characters round it ("第12轮", "3天").
    auto digit = [](uint32_t c) { return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19); };
    if (digit(a) || digit(b)) return false;
    return !closesPhrase(b) && !opensPhrase(a);
}

struct Line {
    size_t begin, end;  // characters [begin, end)
    float width;        // pixels
};

struct Laid {
    std::vector<Line> lines;
    float widest = 0;
    int brokenWords = 0;
};

Laid breakLines(const std::vector<Char>& chars, Font& reg, Font& bld, int px, float maxWidth, bool wrap) {
    Laid r;
    size_t lineStart = 0;
    float x = 0;
    // The last place the line may break: the line ends at optEnd (width optWidth), the next starts at optNext.
    bool haveOpt = false;
    size_t optEnd = 0, optNext = 0;
    float optWidth = 0;
    auto push = [&](size_t end, float w) {
        r.lines.push_back({lineStart, end, w});
        r.widest = std::max(r.widest, w);
    };
    auto advance = [&](size_t k) { return (chars[k].bold ? bld : reg).glyph(chars[k].cp, px).advance; };
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.cp == '\n') {
            push(i, x);
            lineStart = i + 1;
            x = 0;
            haveOpt = false;
            continue;
        }
        const bool breakHere = i > lineStart && mayBreakBefore(chars, i);
        float adv = advance(i);
        if (wrap && x + adv > maxWidth && i > lineStart && c.cp != ' ') {
            if (breakHere) {
                push(i, x);
                lineStart = i;
                x = 0;
            } else if (haveOpt && optNext > lineStart) {
                push(optEnd, optWidth);
                lineStart = optNext;
                x = 0;
                for (size_t k = lineStart; k < i; ++k) x += advance(k);
            } else {
                // No place to break: the word is cut where it overflows.
                push(i, x);
                lineStart = i;
                x = 0;
                ++r.brokenWords;
            }
            haveOpt = false;
        } else if (breakHere) {
            haveOpt = true;
            optEnd = optNext = i;
            optWidth = x;
        }
        if (c.cp == ' ') {
            haveOpt = true;
            optEnd = i;
            optNext = i + 1;
            optWidth = x;
        }
        x += adv;
    }
    push(chars.size(), x);
    // Trailing spaces do not count towards a line's width.
    for (Line& l : r.lines) {
        size_t e = l.end;
        while (e > l.begin && chars[e - 1].cp == ' ') {
            l.width -= (chars[e - 1].bold ? bld : reg).glyph(' ', px).advance;
            --e;
        }
    }
    r.widest = 0;
    for (const Line& l : r.lines) r.widest = std::max(r.widest, l.width);
    return r;
}

TextLayoutResult layoutAt(const std::vector<Char>& chars, const TextSettings& s, int size) {
    TextLayoutResult res;
    Font& reg = s.font ? *s.font : Font::regular();
    Font& bld = s.font ? *s.font : Font::bold();
    const float scale = s.rasterScale > 0 ? s.rasterScale : 1.0f;
    const int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale)), 1, 256);
    const float unit = 1.0f / scale;  // units per pixel
    const bool wrap = s.horizontalOverflow == HorizontalWrap::Wrap;
    Laid laid = breakLines(chars, reg, bld, px, s.extents.x * scale, wrap);
    const float lineH = std::round(reg.lineHeight(px) * s.lineSpacing);
    const float asc = reg.ascent(px), desc = reg.descent(px);
    // Lines that fit the height (at least one is always kept).
    size_t keep = laid.lines.size();
    if (s.verticalOverflow == VerticalWrap::Truncate) {
        const float avail = s.extents.y * scale + 0.5f;
        while (keep > 1 && asc + desc + lineH * static_cast<float>(keep - 1) > avail) --keep;
        res.truncated = keep < laid.lines.size();
    }
    res.brokenWords = laid.brokenWords;
    const float textH = asc + desc + lineH * static_cast<float>(keep - 1);
    const int a = static_cast<int>(s.alignment);
    const int col = a % 3, row = a / 3;
    const float boxW = s.extents.x * scale, boxH = s.extents.y * scale;
    // The first baseline, pixels from the bottom of the box.
    float top = row == 0 ? boxH : (row == 1 ? (boxH + textH) * 0.5f : textH);
    float baseline = std::round(top - asc);
    res.quads.reserve(chars.size());
    res.caretPositions.reserve(chars.size() + 1);
    for (size_t li = 0; li < keep; ++li) {
        const Line& l = laid.lines[li];
        res.lineStarts.push_back(static_cast<int>(l.begin));
        float x = col == 0 ? 0.0f : (col == 1 ? (boxW - l.width) * 0.5f : boxW - l.width);
        x = std::round(x);
        for (size_t i = l.begin; i < l.end; ++i) {
            const Char& c = chars[i];
            const Glyph& g = (c.bold ? bld : reg).glyph(c.cp, px);
            res.caretPositions.push_back({x * unit, baseline * unit});
            if (g.atlas) {
                GlyphQuad q;
                q.rect = Rect((x + g.x0) * unit, (baseline + g.y0) * unit, (g.x1 - g.x0) * unit, (g.y1 - g.y0) * unit);
                q.uv = g.uv;
                q.texture = g.atlas;
                q.color = c.color;
                res.quads.push_back(q);
            }
            x += g.advance;
        }
        // A line's end (or the newline that ends it) is a caret place too.
        res.caretPositions.push_back({x * unit, baseline * unit});
        baseline -= lineH;
    }
    res.size = {laid.widest * unit, textH * unit};
    res.lineCount = static_cast<int>(keep);
    res.fontSizeUsed = size;
    res.lineHeight = lineH * unit;
    return res;
}

}  // namespace

namespace {

bool fitsBox(const TextLayoutResult& r, const TextSettings& s) {
    return !r.truncated && r.brokenWords == 0 && r.size.x <= s.extents.x + 0.5f && r.size.y <= s.extents.y + 0.5f;
}

/** The largest size that fits (shrinking when asked), or the smallest allowed when none does. */
TextLayoutResult fitted(const std::vector<Char>& chars, const TextSettings& s) {
    if (!s.bestFit) return layoutAt(chars, s, s.fontSize);
    // Largest size that fits, by halving the range of sizes.
    int lo = std::max(1, std::min(s.minSize, s.fontSize)), hi = s.fontSize;
    TextLayoutResult best = layoutAt(chars, s, hi);
    if (fitsBox(best, s)) return best;
    TextLayoutResult atLo = layoutAt(chars, s, lo);
    if (!fitsBox(atLo, s)) return atLo;
    best = atLo;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        TextLayoutResult r = layoutAt(chars, s, mid);
        if (fitsBox(r, s)) {
            lo = mid;
            best = std::move(r);
        } else {
            hi = mid;
        }
    }
    return best;
}

}  // namespace

TextLayoutResult layoutText(const std::string& text, const TextSettings& s) {
    std::vector<Char> chars = parse(text, s);
    TextLayoutResult r = fitted(chars, s);
    if (!s.ellipsis || fitsBox(r, s) || chars.empty()) return r;
    // Cut the text short at the size reached and end it in "…": the longest start that fits.
    const int size = r.fontSizeUsed;
    auto shortened = [&](size_t n) {
        std::vector<Char> c(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(n));
        while (!c.empty() && c.back().cp == ' ') c.pop_back();
        const Char& last = chars[n > 0 ? n - 1 : 0];
        c.push_back({0x2026, last.color, last.bold});
        return layoutAt(c, s, size);
    };
    size_t lo = 0, hi = chars.size();  // shortened(lo) is the fallback; shortened(hi) is the whole text
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (fitsBox(shortened(mid), s))
            lo = mid;
        else
            hi = mid;
    }
    TextLayoutResult cut = shortened(lo);
    cut.ellipsised = true;
    return cut;
}

float preferredTextWidth(const std::string& text, const TextSettings& s) {
    TextSettings t = s;
    t.horizontalOverflow = HorizontalWrap::Overflow;
    t.verticalOverflow = VerticalWrap::Overflow;
    t.bestFit = false;
    return layoutAt(parse(text, t), t, t.fontSize).size.x;
}

float preferredTextHeight(const std::string& text, const TextSettings& s) {
    TextSettings t = s;
    t.verticalOverflow = VerticalWrap::Overflow;
    t.bestFit = false;
    return layoutAt(parse(text, t), t, t.fontSize).size.y;
}

std::string stripTags(const std::string& text) {
    TextSettings s;
    std::string out;
    for (const Char& c : parse(text, s)) appendUtf8(out, c.cp);
    return out;
}

}  // namespace eng
