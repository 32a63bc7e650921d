// The kick scene's pictures made in code and painted off the main thread (the tutorials' hand and
// pictures, the goal words' letters, the crowd): read (or drawn), each is the picture as it was
// painted on the main thread. The figures are FNV-1a hashes of the pixels the main thread painted;
// the letters are the game's bold font's at EffectArt::LETTER_PX.
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include "kickscene/scene/effects/EffectArt.h"
#include "kickscene/scene/tuto/TutoArt.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

uint64_t hashOf(const eng::Texture& t) {
    uint64_t x = 1469598103934665603ull;
    for (uint8_t b : t.pixels()) x = (x ^ b) * 1099511628211ull;
    return x;
}

struct Picture {
    const char* name;
    std::function<std::shared_ptr<eng::Texture>()> make;
    int w, h;
    uint64_t hash;
};

}  // namespace

TEST(KickArt, PicturesPaintedOffTheMainThreadAreThePicturesAsPaintedBefore) {
    eng::test::Harness h;
    const eng::Color gold = eng::Color::hex(0xffe27a), amber = eng::Color::hex(0xf59e0b);
    const std::vector<Picture> pictures = {
        {"hand at rest", [] { return TutoArt::hand(0); }, TutoArt::HAND_W, TutoArt::HAND_H, 9231048461312494178ull},
        {"hand pressing", [] { return TutoArt::hand(1); }, TutoArt::HAND_W, TutoArt::HAND_H, 12394264631714739114ull},
        {"hand dragging", [] { return TutoArt::hand(2); }, TutoArt::HAND_W, TutoArt::HAND_H, 4128128397027632514ull},
        {"kick picture", [] { return TutoArt::picture(0); }, TutoArt::PICTURE_W, TutoArt::PICTURE_H,
         7596184303127162734ull},
        {"cancel picture", [] { return TutoArt::picture(1); }, TutoArt::PICTURE_W, TutoArt::PICTURE_H,
         3592771336755878309ull},
        {"tap picture", [] { return TutoArt::picture(2); }, TutoArt::PICTURE_W, TutoArt::PICTURE_H,
         13941432475300718195ull},
        {"dribble picture", [] { return TutoArt::dribblePicture(); }, TutoArt::PICTURE_W, TutoArt::PICTURE_H,
         13789027277581726107ull},
        {"letter G", [&] { return EffectArt::letter(U'G', gold, amber); }, 117, 124, 18076845810329587047ull},
        {"letter !", [&] { return EffectArt::letter(U'!', gold, amber); }, 44, 121, 4666991856007253208ull},
        {"letter ö", [&] { return EffectArt::letter(U'ö', gold, amber); }, 103, 129, 4618153025442005072ull},
        {"crowd arms down", [] { return EffectArt::crowd(0); }, 540, 200, 5441854697765429839ull},
        {"crowd arms up", [] { return EffectArt::crowd(1); }, 540, 200, 10279720657883434870ull},
    };
    for (const Picture& p : pictures) {
        std::shared_ptr<eng::Texture> t = p.make();
        ASSERT_NE(t, nullptr) << p.name;
        // The size is known as soon as the texture is handed out; reading the pixels waits for the painting.
        EXPECT_EQ(t->width(), p.w) << p.name;
        EXPECT_EQ(t->height(), p.h) << p.name;
        EXPECT_EQ(hashOf(*t), p.hash) << p.name;
    }
}
