/*
 * Loads font files, rasterises glyphs on demand into shared atlas pages, and converts between
 * UTF-8 and code points. A Font holds a chain of faces from loadFace; glyph() takes the first face
 * that has the code point, draws it into room found by Atlas::place, and caches the result per
 * code point and size. The atlas and the file paths are shared by all fonts, while each Font has
 * its own glyph cache. Paths are read when a Font is built, so they must be set before that.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stb/stb_truetype.h>

namespace eng {

/** One font file and its stb_truetype state. */
struct FontFace {
    // stb_truetype keeps a pointer into these bytes inside info, so they must stay in place and
    // unchanged while the face is in use.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;  ///< font units
    float emScale = 1;                         ///< pixels per font unit at 1 px per em
};

namespace {

constexpr int kPage = 1024;  ///< atlas page side, pixels
constexpr int kPad = 1;      ///< empty pixels around each glyph, so bilinear sampling never bleeds

std::map<FontRole, std::string>& paths() {
    static std::map<FontRole, std::string> p = [] {
        std::map<FontRole, std::string> m;
        auto env = [](const char* name, const char* def) {
            const char* v = std::getenv(name);
            // A variable that is set but empty counts as unset.
            return std::string(v && *v ? v : def);
        };
        m[FontRole::Regular] = env("TOUCHLINE_FONT_REGULAR", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        m[FontRole::Bold] = env("TOUCHLINE_FONT_BOLD", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        m[FontRole::Cjk] = env("TOUCHLINE_FONT_CJK", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
        return m;
    }();
    return p;
}

std::shared_ptr<FontFace> loadFace(const std::string& path) {
    // Weak entries let fonts share a loaded face, such as the CJK one behind both regular and
    // bold, yet free it when its last font goes. A failed load leaves an empty entry, so the next
    // call tries the file again.
    static std::map<std::string, std::weak_ptr<FontFace>> cache;
    if (auto f = cache[path].lock()) return f;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::warn("cannot read the font " + path);
        return nullptr;
    }
    auto f = std::make_shared<FontFace>();
    // In one read: the CJK face is several megabytes, which a character-wise copy took tens of ms over.
    const std::streamoff size = in.tellg();
    if (size > 0) {
        f->data.resize(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(f->data.data()), size)) f->data.clear();
    }
    if (f->data.empty() || !stbtt_InitFont(&f->info, f->data.data(), stbtt_GetFontOffsetForIndex(f->data.data(), 0))) {
        Log::warn("not a TrueType font: " + path);
        return nullptr;
    }
    stbtt_GetFontVMetrics(&f->info, &f->ascent, &f->descent, &f->lineGap);
    // Scaling is linear, so this one factor is multiplied by the pixel size wherever a metric is
    // needed.
    f->emScale = stbtt_ScaleForMappingEmToPixels(&f->info, 1.0f);
    cache[path] = f;
    return f;
}

/** Shelf packing of glyph boxes into atlas pages. */
struct Atlas {
    std::vector<std::shared_ptr<Texture>> pages;
    // The next free corner on the newest page, and the height of the tallest box on the current
    // shelf.
    int x = 0, y = 0, shelf = 0;

    /** Finds room for a w x h box; returns the page and the lower-left corner (y up). */
    Texture* place(int w, int h, int& ox, int& oy) {
        // A full row starts a new shelf above the tallest box of the old one: after boxes 30 and
        // 24 high from y 0, the next shelf begins at y 30. The page check comes after this because
        // moving up may leave too little height.
        if (pages.empty() || x + w > kPage) {
            if (!pages.empty()) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
        }
        if (pages.empty() || y + h > kPage) {
            auto t = std::make_shared<Texture>(kPage, kPage, Color(1, 1, 1, 0));
            t->name = cat("glyphs", pages.size());
            pages.push_back(t);
            x = y = shelf = 0;
        }
        ox = x;
        oy = y;
        x += w;
        shelf = std::max(shelf, h);
        // The raw pointer stays good because pages are added but not removed, and the vector moves
        // only the shared pointers, not the textures.
        return pages.back().get();
    }
};

Atlas& atlas() {
    static Atlas a;
    return a;
}

}  // namespace

const std::vector<std::shared_ptr<Texture>>& Font::atlasPages() {
    return atlas().pages;
}

void Font::setPath(FontRole role, const std::string& path) {
    paths()[role] = path;
}
std::string Font::path(FontRole role) {
    return paths()[role];
}

Font& Font::regular() {
    static Font f({path(FontRole::Regular), path(FontRole::Cjk)});
    return f;
}

Font& Font::bold() {
    static Font f({path(FontRole::Bold), path(FontRole::Cjk)});
    return f;
}

Font::Font(std::vector<std::string> files) {
    // Unreadable files are skipped, so a fallback can become the first face, which then supplies
    // the line metrics and the missing-glyph box.
    for (const std::string& p : files)
        if (auto f = loadFace(p)) faces_.push_back(std::move(f));
    if (faces_.empty()) Log::warn("no font could be read; texts will not show");
}

Font::~Font() = default;

float Font::ascent(int px) const {
    return faces_.empty() ? px * 0.8f
                          : static_cast<float>(faces_[0]->ascent) * faces_[0]->emScale * static_cast<float>(px);
}

float Font::descent(int px) const {
    // The font's descent is negative below the baseline, so the sign is flipped.
    return faces_.empty() ? px * 0.2f
                          : -static_cast<float>(faces_[0]->descent) * faces_[0]->emScale * static_cast<float>(px);
}

float Font::lineHeight(int px) const {
    if (faces_.empty()) return static_cast<float>(px) * 1.2f;
    const FontFace& f = *faces_[0];
    // Subtracting the negative descent adds it: ascent 1800, descent -400, no gap and 2000 units
    // per em at 20 px give 2200 / 2000 * 20 = 22.
    return static_cast<float>(f.ascent - f.descent + f.lineGap) * f.emScale * static_cast<float>(px);
}

bool Font::hasGlyph(uint32_t cp) const {
    for (auto& f : faces_)
        if (stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp)) != 0) return true;
    return false;
}

const Glyph& Font::glyph(uint32_t cp, int px) {
    px = std::clamp(px, 1, 256);
    // Sizes up to 256 need 9 bits, so size and code point cannot overlap: 'A' (65) at 20 px gives
    // 65 * 512 + 20 = 33300. Clamping first is what keeps this true.
    const uint64_t key = (static_cast<uint64_t>(cp) << 9) | static_cast<uint64_t>(px);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    Glyph g;
    const FontFace* face = nullptr;
    int index = 0;
    for (auto& f : faces_) {
        index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
        if (index) {
            face = f.get();
            break;
        }
    }
    if (!face && !faces_.empty()) {
        face = faces_[0].get();  // glyph 0: the font's "missing" box
        index = 0;
    }
    if (face) {
        const float scale = face->emScale * static_cast<float>(px);
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&face->info, index, &adv, &lsb);
        g.advance = static_cast<float>(adv) * scale;
        int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
        stbtt_GetGlyphBitmapBox(&face->info, index, scale, scale, &bx0, &by0, &bx1, &by1);
        const int w = bx1 - bx0, h = by1 - by0;
        // Glyphs without ink skip the atlas and keep a null texture, but their advance still moves
        // the pen.
        if (w > 0 && h > 0 && cp != ' ') {
            std::vector<unsigned char> bmp(static_cast<size_t>(w) * static_cast<size_t>(h));
            stbtt_MakeGlyphBitmap(&face->info, bmp.data(), w, h, w, scale, scale, index);
            int ox = 0, oy = 0;
            Texture* page = atlas().place(w + 2 * kPad, h + 2 * kPad, ox, oy);
            auto& px8 = page->mutablePixels();
            // The bitmap runs top-down; the atlas bottom-up.
            for (int r = 0; r < h; ++r) {
                const int ty = oy + kPad + (h - 1 - r);
                for (int c = 0; c < w; ++c) {
                    size_t i = (static_cast<size_t>(ty) * kPage + static_cast<size_t>(ox + kPad + c)) * 4;
                    // Only alpha is written. The page starts as transparent white, so the vertex
                    // colour alone decides the text's colour.
                    px8[i + 3] = bmp[static_cast<size_t>(r) * static_cast<size_t>(w) + static_cast<size_t>(c)];
                }
            }
            g.atlas = page;
            g.uv = Rect(static_cast<float>(ox + kPad) / kPage, static_cast<float>(oy + kPad) / kPage,
                        static_cast<float>(w) / kPage, static_cast<float>(h) / kPage);
            g.x0 = static_cast<float>(bx0);
            g.x1 = static_cast<float>(bx1);
            // stb_truetype measures y downwards, so the edges swap and change sign: a box from -10
            // to 2 becomes y0 = -2, y1 = 10.
            g.y0 = static_cast<float>(-by1);
            g.y1 = static_cast<float>(-by0);
        }
    }
    // References into an unordered_map survive later insertions, so callers may hold the glyph
    // while asking for others.
    return cache_.emplace(key, g).first->second;
}

uint32_t decodeUtf8(const std::string& s, size_t& i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // n is the number of continuation bytes that the lead byte announces; -1 marks a byte that
    // cannot start a character. The caller must pass i inside the string.
    int n = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload, 5, 4 or 3 bits for n = 1, 2 or 3. E2 82 AC starts
    // with 2, then becomes 0x82, then 0x20AC.
    uint32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        unsigned char d = b(i + static_cast<size_t>(k));
        if ((d >> 6) != 2) {
            // Stops at the offending byte, not past it, since it may start a valid character. As k
            // is at least 1, i still moves forward, which loops such as utf8Length rely on to end.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += static_cast<size_t>(n) + 1;
    return cp;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        decodeUtf8(s, i);
        ++n;
    }
    return n;
}

}  // namespace eng
