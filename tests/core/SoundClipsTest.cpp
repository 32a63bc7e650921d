// The committed sounds: every effect field of the sound service gets a clip
// that loads, at a sane length and level, the signature sounds have the
// spectrum and shape their names promise, and the music loops without a seam.
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"

#include "core/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Largest absolute sample of the first channel, or 0 for a clip without frames. Other channels are
// not looked at.
float peakOf(const eng::AudioClip& c) {
    float p = 0;
    for (size_t i = 0; i < c.frames(); ++i) p = std::max(p, std::fabs(c.sample(i, 0)));
    return p;
}

/** 20 ms RMS envelope. */
std::vector<float> envelopeOf(const eng::AudioClip& c) {
    // A fiftieth of the sample rate is 20 ms, for example 882 frames at 44100 Hz. A last window
    // that is not full is dropped, so a clip shorter than one window yields an empty envelope.
    const size_t win = static_cast<size_t>(c.sampleRate() / 50);
    std::vector<float> env;
    for (size_t i = 0; i + win <= c.frames(); i += win) {
        double e = 0;
        for (size_t j = i; j < i + win; ++j) e += c.sample(j, 0) * c.sample(j, 0);
        env.push_back(static_cast<float>(std::sqrt(e / win)));
    }
    return env;
}

/** Strongest frequency (Goertzel scan, 40 Hz - 8 kHz) of 2048 samples from the loudest moment. */
float dominantHz(const eng::AudioClip& c) {
    auto env = envelopeOf(c);
    // Turns the index of the loudest window back into a frame: window 10 at 44100 Hz starts at
    // frame 8820.
    const size_t loud =
        static_cast<size_t>(std::max_element(env.begin(), env.end()) - env.begin()) * c.sampleRate() / 50;
    // The start moves back when fewer than 2048 frames follow the loudest moment. A shorter clip
    // is read from frame 0 and the inner loop stops at its end.
    const size_t n = 2048, start = std::min(loud, c.frames() > n ? c.frames() - n : 0);
    float best = 0, bestHz = 0;
    // Steps of one per cent keep the relative resolution equal across the range: 10 Hz at 1000 Hz,
    // but under half a hertz at 40 Hz.
    for (float hz = 40; hz < 8000; hz *= 1.01f) {
        const double w = 2 * 3.14159265358979 * hz / c.sampleRate(), k = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (size_t i = 0; i < n && start + i < c.frames(); ++i) {
            // The Hann window fades both ends of the excerpt to zero. Without it the hard cuts
            // would spread energy into frequencies the sound does not have.
            const double hann = 0.5 - 0.5 * std::cos(2 * 3.14159265358979 * i / (n - 1));
            const double s = c.sample(start + i, 0) * hann + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // The last two filter states are enough for the power at this frequency. Phase is not
        // needed, since only the strongest frequency is wanted.
        const float power = static_cast<float>(s1 * s1 + s2 * s2 - k * s1 * s2);
        if (power > best) {
            best = power;
            bestHz = hz;
        }
    }
    return bestHz;
}

/** Separate bursts: rises of the envelope through a third of its maximum. */
int bursts(const eng::AudioClip& c) {
    auto env = envelopeOf(c);
    const float top = *std::max_element(env.begin(), env.end());
    int n = 0;
    bool on = false;
    for (float e : env) {
        if (!on && e > top / 3) ++n;
        // Two thresholds keep a wavering level from counting twice. With a maximum of 0.6 a burst
        // starts above 0.2 and ends below 0.1, so 0.25, 0.15, 0.25 is one burst and 0.25, 0.05,
        // 0.25 is two. The count above must come first, as it needs the previous state.
        on = e > top / 3 ? true : (e < top / 6 ? false : on);
    }
    return n;
}

// Each test gets its own harness and sound manager. A failed assertion in SetUp keeps the test
// body from running, so the tests use sm without checking it.
class SoundClips : public ::testing::Test {
protected:
    eng::test::Harness h;
    SoundManager* sm = nullptr;
    void SetUp() override {
        SoundManager::addToScene();
        sm = SoundManager::instance.get();
        ASSERT_NE(sm, nullptr);
    }
};
}  // namespace

TEST_F(SoundClips, EveryEffectFieldHasAClipThatLoads) {
    for (const std::string& name : SoundManager::effectNames()) {
        auto clip = sm->clipByName(name);
        ASSERT_TRUE(clip) << name << ": no clip at " << SoundManager::SOUND_FOLDER + name;
        EXPECT_EQ(clip->name(), SoundManager::SOUND_FOLDER + name);
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 4.0f) << name << " is meant to be short";
        const float peak = peakOf(*clip);
        EXPECT_GT(peak, 0.4f) << name << " is normalised";
        EXPECT_LT(peak, 0.95f) << name << " leaves headroom";
    }
    ASSERT_TRUE(sm->musicClip);
    EXPECT_EQ(sm->musicClip->name(), SoundManager::MUSIC_FOLDER + SoundManager::DEFAULT_MUSIC);
    EXPECT_NEAR(sm->musicClip->length(), 16.0f, 0.01f);
}

TEST_F(SoundClips, SignatureSoundsSoundLikeTheirNames) {
    struct Case {
        // A pointer to member, so the table names a field and the loop reads it from the current
        // test's manager.
        SoundManager::Clip SoundManager::*clip;
        const char* what;
        float lowHz, highHz;  ///< where the strongest frequency lies
        int bursts;           ///< separate sounds in the clip (0: not checked)
    } cases[] = {
        {&SoundManager::kickBallSound, "kick thump", 40, 200, 1},
        {&SoundManager::barHitBallSound, "frame clang (610 Hz tube modes)", 550, 1800, 1},
        {&SoundManager::matchStartSound, "one whistle blast", 2700, 3300, 1},
        {&SoundManager::firstHalfEndSound, "two whistle blasts", 2700, 3300, 2},
        {&SoundManager::secondHalfEndSound, "three whistle blasts", 2700, 3300, 3},
        {&SoundManager::cheerSound, "crowd roar", 250, 2500, 1},
        {&SoundManager::coin, "coin ping (B5 then E6)", 950, 1400, 0},
        {&SoundManager::btnClickSound, "button click", 800, 4000, 1},
    };
    for (const Case& c : cases) {
        const auto& clip = sm->*c.clip;
        ASSERT_TRUE(clip) << c.what;
        const float hz = dominantHz(*clip);
        EXPECT_GE(hz, c.lowHz) << c.what;
        EXPECT_LE(hz, c.highHz) << c.what;
        if (c.bursts) {
            EXPECT_EQ(bursts(*clip), c.bursts) << c.what;
        }
    }
    EXPECT_GT(sm->barHitBallSound->length(), 1.0f) << "the frame rings on";
    EXPECT_GT(sm->cheerSound->length(), 2.0f) << "a cheer swells and fades";
}

TEST_F(SoundClips, MusicLoopsWithoutASeam) {
    const eng::AudioClip& m = *sm->musicClip;
    double meanStep = 0;
    for (size_t i = 1; i < m.frames(); ++i) meanStep += std::fabs(m.sample(i, 0) - m.sample(i - 1, 0));
    meanStep /= static_cast<double>(m.frames() - 1);
    // The jump from the last sample to the first is measured against the music's own average step.
    // With a mean step of 0.01, a jump of up to 0.04 passes.
    const float seam = std::fabs(m.sample(0, 0) - m.sample(m.frames() - 1, 0));
    EXPECT_LT(seam, 4 * meanStep) << "the last sample runs on into the first";
    auto env = envelopeOf(m);
    // The level may not leap at the loop point either. Ends at 0.20 and 0.12 differ by 0.08 and
    // pass, as 0.11 is allowed. The added 0.01 keeps near-silent ends from failing over tiny
    // differences.
    EXPECT_NEAR(env.front(), env.back(), 0.5f * std::max(env.front(), env.back()) + 0.01f);
}
