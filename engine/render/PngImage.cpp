/*
 * Turns PNG bytes in memory into RGBA8 pixels through libpng's simplified API. decode checks the
 * signature, reads the header, tests the size and only then allocates and reads the pixels. Each
 * failure sets why and returns false.
 */
#include "engine/render/PngImage.h"

#include <algorithm>
#include <cstring>
#include <png.h>

namespace eng {

bool PngImage::isPng(const uint8_t* data, size_t size) {
    // Null and length are tested first because the signature check reads eight bytes.
    return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool PngImage::decode(const uint8_t* data, size_t size, PngImage& out, std::string& why, int maxSide) {
    const uint64_t side = static_cast<uint64_t>(std::clamp(maxSide, 1, kMaxSide));
    // Emptied up front and filled only after a full read, so a failure never leaves half a
    // picture.
    out = PngImage{};
    if (!isPng(data, size)) {
        why = "not a PNG picture";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // libpng reports a fault through the image (it never returns into damaged state here).
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        why = image.message[0] ? image.message : "unreadable PNG header";
        png_image_free(&image);
        return false;
    }
    const uint64_t w = image.width, h = image.height;
    // The side tests come first, which keeps the 64-bit product small; 4096 x 4096 x 4 equals the
    // byte limit exactly and passes.
    if (w == 0 || h == 0 || w > side || h > side || w * h * 4 > kMaxDecodedBytes) {
        why = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
              std::to_string(side) + " a side or " + std::to_string(kMaxDecodedBytes >> 20) + " MB";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    // A negative row stride writes the last row first: bottom row first, as textures keep them.
    const png_int_32 stride = -static_cast<png_int_32>(w * 4);
    if (!png_image_finish_read(&image, nullptr, px.data(), stride, nullptr)) {
        why = image.message[0] ? image.message : "damaged PNG data";
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba = std::move(px);
    return true;
}

}  // namespace eng
