/*
 * Turns typed text into a storable name by decoding it, filtering, trimming, cutting and encoding
 * it again. The work is done on code points, so the length cut can't split a multi-byte character.
 */
#include "career/ui/TypedName.h"

#include "engine/render/Font.h"

#include <cstdint>
#include <vector>

namespace {

/** The code points of UTF-8 text; broken bytes are dropped. */
std::vector<uint32_t> decode(const std::string& s) {
    std::vector<uint32_t> out;
    // The loop has no step of its own: decodeUtf8 moves i forward.
    for (size_t i = 0; i < s.size();)
        if (const uint32_t cp = eng::decodeUtf8(s, i); cp != 0xFFFD) out.push_back(cp);
    return out;
}

bool isControl(uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
}

bool isBlank(uint32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == 0x3000;
}

}  // namespace

std::string TypedName::clean(const std::string& typed) {
    std::vector<uint32_t> cps;
    for (uint32_t cp : decode(typed))
        if (!isControl(cp)) cps.push_back(cp);
    // Any <...> is markup to a label; the brackets and what they hold go.
    std::vector<uint32_t> plain;
    // A '<' opens a tag only if a '>' comes before the next '<'; otherwise just the bracket goes.
    // "a<b>c" gives "ac", while "a<b<c>d" gives "abd".
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '<') {
            size_t j = i + 1;
            while (j < cps.size() && cps[j] != '>' && cps[j] != '<') ++j;
            if (j < cps.size() && cps[j] == '>') {
                i = j;
                continue;
            }
        }
        if (cps[i] == '<' || cps[i] == '>') continue;
        plain.push_back(cps[i]);
    }
    size_t b = 0, e = plain.size();
    while (b < e && isBlank(plain[b])) ++b;
    while (e > b && isBlank(plain[e - 1])) --e;
    // The cut can expose a blank at the new end, hence the second trim: 23 letters, a blank and
    // more letters end up as 23 characters.
    if (e - b > static_cast<size_t>(MAX_CHARS)) e = b + MAX_CHARS;
    while (e > b && isBlank(plain[e - 1])) --e;
    std::string out;
    for (size_t i = b; i < e; ++i) eng::appendUtf8(out, plain[i]);
    return out;
}
