// Fuzzes the picture decoder on arbitrary bytes: only PNG decodes, never larger than its bounds,
// and a decoded picture has exactly its RGBA8 pixels.

#include "engine/render/PngImage.h"

#include "FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PngImage img;
    std::string why;
    if (!eng::PngImage::decode(data, size, img, why)) {
        fuzz::require(img.rgba.empty() && !why.empty());
        return 0;
    }
    fuzz::require(eng::PngImage::isPng(data, size));
    fuzz::require(img.width > 0 && img.height > 0 && img.width <= eng::PngImage::kMaxSide &&
                  img.height <= eng::PngImage::kMaxSide);
    fuzz::require(img.rgba.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
    return 0;
}
