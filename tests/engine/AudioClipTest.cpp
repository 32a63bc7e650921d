// WAV decoding of our clips and of damaged files, and loading by resource path.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace eng;

// Encodes samples as 16-bit WAV bytes and reads them back as clips, from memory or from files in a
// temporary resource folder. What cannot be decoded or found comes back as null with a warning,
// which the tests capture. Loading by path uses a shared cache and a global folder setting, so the
// test that needs files clears the cache on both sides of its work and puts the old folder back.
TEST(AudioClip, WavRoundTripMonoAndStereo) {
    for (int ch : {1, 2}) {
        std::vector<float> s;
        // The values climb from -1 to 1 in 17 steps, so both ends of the range are covered. The
        // odd period also makes the two channels of a stereo frame differ, which would show a
        // swap.
        for (int i = 0; i < 300 * ch; ++i) s.push_back(((i % 17) - 8) / 8.0f);
        auto bytes = wav::encode16(s, ch, 22050);
        auto clip = AudioClip::fromWav("t", bytes);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), ch);
        EXPECT_EQ(clip->sampleRate(), 22050);
        EXPECT_EQ(clip->frames(), 300u);
        EXPECT_NEAR(clip->length(), 300.0f / 22050, 1e-6);
        // The tolerance is about two steps of a 16-bit sample, enough for the rounding on the way
        // in and out.
        for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(clip->data()[i], s[i], 1.0f / 16000) << i;
    }
}

TEST(AudioClip, DamagedOrUnsupportedFilesAreRefusedWithAWarning) {
    const auto good = wav::encode16(std::vector<float>(100, 0.25f), 1, 44100);
    // Overwrites bytes of a sound file in a copy, keeping its length, so each patched case differs
    // from a good file in one header field.
    auto with = [&](size_t at, std::vector<uint8_t> bytes) {
        auto b = good;
        std::memcpy(b.data() + at, bytes.data(), bytes.size());
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* warning;
    } cases[] = {
        {"empty", {}, "not a RIFF"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), "no format"},
        {"8-bit", with(34, {8, 0}), "16-bit PCM"},
        {"float format", with(20, {3, 0}), "16-bit PCM"},
        {"three channels", with(22, {3, 0}), "mono or stereo"},
        {"zero rate", with(24, {0, 0, 0, 0}), "sample rate"},
        {"format chunk longer than the file", with(16, {0xff, 0xff, 0xff, 0x7f}), "past the end"},
    };
    for (const Case& c : cases) {
        Log::Capture cap;
        EXPECT_FALSE(AudioClip::fromWav(c.what, c.bytes)) << c.what;
        EXPECT_TRUE(cap.hasWarning(c.warning)) << c.what;
    }
    // A data chunk cut short still gives the frames that are there.
    auto cut = good;
    // The 100 mono samples take 200 bytes. Cutting 51 leaves 149, which is 74 whole samples and
    // one odd byte that is dropped.
    cut.resize(cut.size() - 51);
    auto clip = AudioClip::fromWav("cut", cut);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 74u);
}

TEST(AudioClip, LoadsByResourcePathOnceAndWarnsWhenMissing) {
    const std::string old = Paths::resourceDir();
    // The process id in the name keeps test runs at the same time out of each other's files.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("touchline-audioclip-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir + "/sounds");
    const auto bytes = wav::encode16(std::vector<float>(441, 0.5f), 1, 44100);
    ASSERT_TRUE(Files::writeAtomic(dir + "/sounds/blip.wav", bytes.data(), bytes.size()));
    Paths::setResourceDir(dir);
    // A clip cached under the former folder would otherwise answer for the same path.
    AudioClip::clearCache();

    auto a = AudioClip::load("sounds/blip");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "sounds/blip");
    EXPECT_NEAR(a->length(), 0.01f, 1e-6);
    // Compares the pointers: the second load must give the same clip, not an equal one.
    EXPECT_EQ(AudioClip::load("sounds/blip"), a) << "loaded once, then shared";
    {
        Log::Capture cap;
        EXPECT_FALSE(AudioClip::load("sounds/none"));
        EXPECT_TRUE(cap.hasWarning("sounds/none"));
    }
    // Several at once, in order: a missing or damaged one is null, a loaded one shared; the new clips'
    // samples (converted on another thread) are the ones the file holds.
    const auto ramp = wav::encode16({0.25f, -0.5f, 0.75f, -1.0f}, 2, 22050);
    ASSERT_TRUE(Files::writeAtomic(dir + "/sounds/ramp.wav", ramp.data(), ramp.size()));
    const std::vector<uint8_t> junk(40, 7);
    ASSERT_TRUE(Files::writeAtomic(dir + "/sounds/junk.wav", junk.data(), junk.size()));
    {
        Log::Capture cap;
        // Results keep the order of the names, and a failure leaves null in its place, so an index
        // still matches its name.
        auto all = AudioClip::loadAll({"sounds/ramp", "sounds/none", "sounds/blip", "sounds/junk"});
        ASSERT_EQ(all.size(), 4u);
        EXPECT_FALSE(all[1]);
        EXPECT_EQ(all[2], a);
        EXPECT_FALSE(all[3]);
        EXPECT_TRUE(cap.hasWarning("sounds/junk"));
        ASSERT_TRUE(all[0]);
        EXPECT_EQ(all[0]->channels(), 2);
        EXPECT_EQ(all[0]->sampleRate(), 22050);
        EXPECT_EQ(all[0]->frames(), 2u);  // known before the samples are
        wav::Pcm decoded;
        std::string err;
        ASSERT_TRUE(wav::decode(ramp.data(), ramp.size(), decoded, err));
        // Samples are interleaved: index 3 is frame 1, channel 1. They are compared with a direct
        // decode of the same bytes and not with the floats put in, so the match can be exact
        // despite the 16-bit rounding.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(all[0]->sample(i / 2, static_cast<int>(i % 2)), decoded.samples[i]);
    }
    // Clips from the temporary folder must not stay in the cache once the old folder is back.
    AudioClip::clearCache();
    Paths::setResourceDir(old);
    std::filesystem::remove_all(dir);
}
