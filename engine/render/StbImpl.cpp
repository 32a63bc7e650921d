// The one translation unit that compiles the stb image-writer (screenshots) and
// TrueType (fonts) implementations (Debian's libstb-dev ships them as headers).
// Pictures are decoded by libpng (PngImage), never by stb.
#include <cstdlib>
#include <zlib.h>

namespace {
// A written PNG is deflated by zlib at its fastest level instead of stb's own deflate: as fast as
// stb's in an optimised build, many times faster in the sanitizer build (zlib is not instrumented),
// and still a smaller file. The pixels are the same. stb frees the buffer with free().
unsigned char* deflateForPng(unsigned char* data, int size, int* outSize, int /*quality*/) {
    uLongf bound = compressBound(static_cast<uLong>(size));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    if (!out) return nullptr;
    if (compress2(out, &bound, data, static_cast<uLong>(size), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outSize = static_cast<int>(bound);
    return out;
}
}  // namespace
#define STBIW_ZLIB_COMPRESS deflateForPng

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop
