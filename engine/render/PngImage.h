#pragma once
// Pictures come in as PNG only, decoded by libpng. Everything is checked before the pixels are
// allocated: the signature, the size (at most kMaxSide pixels a side and kMaxDecodedBytes of
// RGBA8), and the stream itself; a damaged or truncated file gives no picture and a reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/** A decoded PNG picture: RGBA8 pixels, bottom row first (as Texture keeps them). */
class PngImage {
public:
    /** Longest side accepted, in pixels. */
    static constexpr int kMaxSide = 4096;
    /** Largest decoded picture accepted, in bytes of RGBA8 (a full 4096 x 4096 picture). */
    static constexpr size_t kMaxDecodedBytes = size_t{64} << 20;
    /** Largest PNG file read from disk, in bytes. */
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /** Whether the bytes begin with the PNG signature. */
    static bool isPng(const uint8_t* data, size_t size);
    /** Decodes a PNG held in memory; false with the reason in why when it is none, wider or taller
     *  than maxSide (at most kMaxSide), too large or damaged (out is then left empty). Safe on any
     *  bytes. */
    static bool decode(const uint8_t* data, size_t size, PngImage& out, std::string& why, int maxSide = kMaxSide);
};

}  // namespace eng
