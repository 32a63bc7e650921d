/*
 * Turns typed text into a short plain name. The UTF-8 bytes become code points, control characters
 * and markup are dropped, blanks are trimmed and the length is cut, and the rest is encoded again.
 * Working on code points keeps the cut from splitting a character.
 */
#include "career/TypedName.h"

#include <cstdint>
#include <vector>

namespace {

/** Splits UTF-8 into code points; a broken byte is dropped. */
std::vector<uint32_t> decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a byte that can't start a character,
        // such as a stray continuation byte.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C2 A0 it is 0x1F, giving 2, and
        // the next byte makes (2 << 6) | 0x20 = 0xA0.
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b >> 6) != 2) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // After a bad sequence only one byte is skipped, so a good character starting inside it is
        // still found.
        i += ok ? n : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

void encode(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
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

bool isControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

bool isBlank(uint32_t cp) { return cp == ' ' || cp == 0xA0 || cp == 0x3000; }

}  // namespace

std::string TypedName::clean(const std::string& typed) {
    std::vector<uint32_t> cps;
    for (uint32_t cp : decode(typed))
        if (!isControl(cp)) cps.push_back(cp);
    // Any <...> is markup to a label; the brackets and what they hold go.
    std::vector<uint32_t> plain;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '<') {
            // The search stops at another '<' too: "a<b<c>d" loses the lone bracket and "<c>",
            // leaving "abd".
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
    // The cut can fall just after a blank inside the name, so the end is trimmed once more below.
    if (e - b > static_cast<size_t>(MAX_CHARS)) e = b + MAX_CHARS;
    while (e > b && isBlank(plain[e - 1])) --e;
    std::string out;
    for (size_t i = b; i < e; ++i) encode(plain[i], out);
    return out;
}
