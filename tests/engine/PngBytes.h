#pragma once
// PNG files built byte by byte for the picture tests and the fuzz seeds: any header claim, any
// pixels, and the chunks' checksums right (or not).

#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace pngbytes {

inline void be32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

/** Appends one chunk with its length and CRC. */
inline void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    be32(out, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> crcd(type, type + 4);
    crcd.insert(crcd.end(), body.begin(), body.end());
    out.insert(out.end(), crcd.begin(), crcd.end());
    be32(out, static_cast<uint32_t>(crc32(0, crcd.data(), static_cast<uInt>(crcd.size()))));
}

inline std::vector<uint8_t> signature() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}

/** The IHDR body: size, bit depth 8, colour type (6 RGBA, 2 RGB, 0 grey, 3 palette). */
inline std::vector<uint8_t> ihdr(uint32_t w, uint32_t h, uint8_t colourType = 6) {
    std::vector<uint8_t> b;
    be32(b, w);
    be32(b, h);
    b.insert(b.end(), {8, colourType, 0, 0, 0});
    return b;
}

/** A whole RGBA8 PNG of w x h from rows top-down (w * h * 4 bytes). */
inline std::vector<uint8_t> rgba(uint32_t w, uint32_t h, const std::vector<uint8_t>& px) {
    std::vector<uint8_t> raw;
    for (uint32_t y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), px.begin() + y * w * 4, px.begin() + (y + 1) * w * 4);
    }
    uLongf zn = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zn);
    compress2(z.data(), &zn, raw.data(), static_cast<uLong>(raw.size()), 9);
    z.resize(zn);
    std::vector<uint8_t> out = signature();
    chunk(out, "IHDR", ihdr(w, h));
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

/** A PNG whose header claims w x h and whose data is a few zero bytes. */
inline std::vector<uint8_t> claiming(uint32_t w, uint32_t h) {
    std::vector<uint8_t> out = signature();
    chunk(out, "IHDR", ihdr(w, h));
    std::vector<uint8_t> raw(64, 0);
    uLongf zn = compressBound(64);
    std::vector<uint8_t> z(zn);
    compress2(z.data(), &zn, raw.data(), 64, 9);
    z.resize(zn);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace pngbytes
