// Pictures are decoded as PNG only, with their size checked before any pixels are allocated; every
// other file, and every damaged or oversized PNG, gives no texture and a warning naming it.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include "tests/engine/PngBytes.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
/** A 2 x 2 picture: red, green on the top row; blue, half-transparent white below. */
std::vector<uint8_t> twoByTwo() {
    return pngbytes::rgba(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
}
}  // namespace

TEST(Pictures, APngDecodesWithItsBottomRowFirstFromAFileOrFromMemory) {
    test::Harness h;
    const std::vector<uint8_t> png = twoByTwo();
    const std::string path = h.dataDir() + "/crest.png";
    ASSERT_TRUE(Files::writeAtomic(path, png.data(), png.size()));
    for (auto t : {Texture::loadFile(path), Texture::loadMemory(png.data(), png.size(), "downloaded/crest.png")}) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 2);
        EXPECT_EQ(t->height(), 2);
        EXPECT_EQ(t->name, "crest");
        EXPECT_EQ(t->getPixel(0, 1), Color::red());  // the top row is y = 1
        EXPECT_EQ(t->getPixel(1, 1), Color::green());
        EXPECT_EQ(t->getPixel(0, 0), Color::blue());
        EXPECT_NEAR(t->getPixel(1, 0).a, 128 / 255.0f, 1e-6f);
    }
}

TEST(Pictures, AnythingButASoundPngOfASaneSizeIsRefusedWithAWarningNamingIt) {
    test::Harness h;
    const std::vector<uint8_t> good = twoByTwo();
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> badCrc = good;
    badCrc[45] ^= 0x5a;  // inside the pixel data: its checksum no longer matches
    std::vector<uint8_t> sig = pngbytes::signature();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"ten bytes of text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', '!'}, "not a PNG"},
        {"a JPEG header", {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1}, "not a PNG"},
        {"a bitmap header", {'B', 'M', 0x36, 0, 0x0c, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0}, "not a PNG"},
        {"an empty file", {}, "not a PNG"},
        {"the signature alone", sig, ""},
        {"a 2 GB picture", pngbytes::claiming(32768, 16384), "32768 x 16384"},
        {"one side over 4096", pngbytes::claiming(4097, 1), "4097 x 1"},
        {"a header claiming 0 x 0", pngbytes::claiming(0, 0), ""},
        {"a truncated file", cut, ""},
        {"a damaged chunk", badCrc, ""},
        {"data short of its size", pngbytes::claiming(300, 300), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Capture log;
        EXPECT_EQ(Texture::loadMemory(c.bytes.data(), c.bytes.size(), "pics/hostile.png"), nullptr);
        ASSERT_EQ(log.warnings().size(), 1u);
        EXPECT_TRUE(log.hasWarning("pics/hostile.png"));
        EXPECT_TRUE(log.hasWarning(c.reason)) << log.warnings()[0];
    }
    // A side of exactly 4096 is fine.
    const std::vector<uint8_t> wide = pngbytes::rgba(4096, 1, std::vector<uint8_t>(4096 * 4, 7));
    PngImage img;
    std::string why;
    EXPECT_TRUE(PngImage::decode(wide.data(), wide.size(), img, why)) << why;
    EXPECT_EQ(img.width, 4096);
}
