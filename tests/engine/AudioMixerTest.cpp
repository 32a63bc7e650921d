// The mixer rendered offline: sums, clipping, resampled pitch, delays, loops,
// pause and seek, the silent device's timing, and the clip lifetime rule that
// keeps the audio thread from reading a freed clip.
#include "engine/audio/Mixer.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

using namespace eng;

namespace {
// Drives a Mixer by hand: a helper builds a clip, voiceWith loads it into a voice, the test plays
// the voice, and each render call moves time forward by the frames asked for. Results are read
// from the interleaved stereo buffer or from status. A test has its own mixer, so no voice carries
// over to another. The churn test is the exception in style: there a second thread renders while
// the main thread changes voices.
constexpr int kRate = 44100;

// A flat signal makes output equal to value times volume, so sums, gains and lengths can be
// checked by plain arithmetic.
AudioClipRef constant(float value, int frames, int rate = kRate, int channels = 1) {
    return AudioClip::fromSamples("const", channels, rate, std::vector<float>(frames * channels, value));
}

AudioClipRef sine(float hz, float seconds, int rate = kRate) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2 * 3.14159265f * hz * i / rate);
    return AudioClip::fromSamples("sine", 1, rate, std::move(s));
}

// One frame is two floats, so frame i has its left sample at out[2 * i] and its right at out[2 * i
// + 1].
std::vector<float> render(Mixer& m, int frames) {
    std::vector<float> out(2 * frames);
    m.render(out.data(), frames);
    return out;
}

/** Output frames (left channel) that are not silent. */
int audibleFrames(const std::vector<float>& out) {
    // Compares with exact zero, so it counts played frames only for clips without zero samples,
    // such as a non-zero constant.
    int n = 0;
    for (size_t i = 0; i < out.size(); i += 2)
        if (out[i] != 0.0f) ++n;
    return n;
}

// The voice comes back set up but stopped; the caller starts it. The index is used unchecked, so a
// voice must be free.
int voiceWith(Mixer& m, AudioClipRef c, float vol = 1, float pitch = 1) {
    int v = m.acquireVoice();
    m.setClip(v, std::move(c));
    m.setVolume(v, vol);
    m.setPitch(v, pitch);
    return v;
}
}  // namespace

TEST(AudioMixer, TwoVoicesSumAtTheirVolumesAndClipAtFullScale) {
    // Case one is 0.5 x 0.6 + 0.25 x 1 = 0.55. The clipped ones would reach 1.5 and -1.43 without
    // the limit.
    struct Case {
        float a, va, b, vb, expect;
    } cases[] = {
        {0.5f, 0.6f, 0.25f, 1.0f, 0.55f},  {0.4f, 0.5f, -0.1f, 0.5f, 0.15f},
        {0.8f, 1.0f, 0.7f, 1.0f, 1.0f},     // clipped high
        {-0.8f, 1.0f, -0.7f, 0.9f, -1.0f},  // clipped low
        {0.5f, 0.0f, 0.3f, 1.0f, 0.3f},     // a silent voice adds nothing
    };
    for (const Case& c : cases) {
        Mixer m(kRate);
        int a = voiceWith(m, constant(c.a, 1000), c.va);
        int b = voiceWith(m, constant(c.b, 1000), c.vb);
        m.play(a);
        m.play(b);
        auto out = render(m, 512);
        // First, a middle and the last frame: the full level must be there from frame 0, since a
        // volume set before play does not glide in.
        for (int i : {0, 100, 511}) {
            EXPECT_NEAR(out[2 * i], c.expect, 1e-5) << c.a << " x " << c.va << " + " << c.b << " x " << c.vb;
            EXPECT_NEAR(out[2 * i + 1], c.expect, 1e-5);
        }
    }
}

TEST(AudioMixer, StereoClipsKeepTheirChannels) {
    Mixer m(kRate);
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i) lr.insert(lr.end(), {0.5f, -0.25f});
    int v = voiceWith(m, AudioClip::fromSamples("lr", 2, kRate, lr), 0.5f);
    m.play(v);
    auto out = render(m, 10);
    EXPECT_NEAR(out[0], 0.25f, 1e-6);
    EXPECT_NEAR(out[1], -0.125f, 1e-6);
}

TEST(AudioMixer, PitchAndClipRateSetThePlayedLength) {
    // Output frames a half-second clip lasts; the silent device must agree with the mixed output.
    struct Case {
        // Expected frames are clip frames x kRate / clipRate / pitch: 11025 frames at 22050 Hz and
        // pitch 1 last 11025 x 2 = 22050.
        int clipRate;
        float pitch;
        int expectFrames;
    } cases[] = {
        {kRate, 1.0f, 22050}, {kRate, 2.0f, 11025},
        {kRate, 0.5f, 44100}, {22050, 1.0f, 22050},  // half-rate clip: resampled, same duration
        {22050, 2.0f, 11025},
    };
    for (const Case& c : cases) {
        Mixer m(kRate);
        int v = voiceWith(m, constant(0.5f, c.clipRate / 2, c.clipRate), 1, c.pitch);
        m.play(v);
        // Two seconds outlast the longest case, 44100 frames, so the voice has to end within this
        // one render.
        auto out = render(m, 2 * kRate);
        EXPECT_NEAR(audibleFrames(out), c.expectFrames, 1) << c.clipRate << " Hz at pitch " << c.pitch;
        EXPECT_FALSE(m.status(v).playing);

        Mixer silent(kRate);
        int s = voiceWith(silent, constant(0.5f, c.clipRate / 2, c.clipRate), 1, c.pitch);
        silent.play(s);
        // A null buffer advances the voices without output. Stopping two frames short and then
        // adding four brackets the end: for 22050 the voice plays at 22048 and is done by 22052.
        silent.render(nullptr, c.expectFrames - 2);
        EXPECT_TRUE(silent.status(s).playing);
        silent.render(nullptr, 4);
        EXPECT_FALSE(silent.status(s).playing);
    }
}

TEST(AudioMixer, HigherPitchRaisesTheFrequency) {
    for (float pitch : {1.0f, 2.0f}) {
        Mixer m(kRate);
        int v = voiceWith(m, sine(441, 1.0f), 1, pitch);
        m.play(v);
        // At pitch 2 the one-second clip lasts half a second, so a quarter second never runs into
        // its end.
        auto out = render(m, kRate / 4);
        int crossings = 0;
        for (size_t i = 2; i < out.size(); i += 2)
            if ((out[i - 2] < 0) != (out[i] < 0)) ++crossings;
        // 441 Hz for a quarter second: ~220 sign changes; twice that an octave up.
        EXPECT_NEAR(crossings, 220 * pitch, 3) << "pitch " << pitch;
    }
}

TEST(AudioMixer, DelayedStartWaitsThenPlays) {
    Mixer m(kRate);
    int v = voiceWith(m, constant(0.5f, 4410));
    // 0.1 s is 4410 frames, so 4409 is the last silent frame and 4410 the first with sound. A
    // waiting voice already counts as playing.
    m.play(v, 0.1f);
    EXPECT_TRUE(m.status(v).playing);
    EXPECT_TRUE(m.status(v).waiting);
    auto out = render(m, 8820);
    EXPECT_EQ(out[2 * 4409], 0.0f);
    EXPECT_NEAR(out[2 * 4410], 0.5f, 1e-6);
    EXPECT_FALSE(m.status(v).waiting);
    EXPECT_NEAR(audibleFrames(out), 4410, 1);
}

TEST(AudioMixer, LoopPauseResumeAndSeek) {
    Mixer m(kRate);
    int v = voiceWith(m, constant(0.5f, 4410));  // 0.1 s
    m.setLoop(v, true);
    m.play(v);
    // Ten whole loops and half of another: the position wraps to 2205 / 44100 = 0.05 s instead of
    // growing.
    render(m, 10 * 4410 + 2205);
    EXPECT_TRUE(m.status(v).playing);
    EXPECT_NEAR(m.status(v).position, 0.05f, 1e-3);

    m.pause(v);
    EXPECT_FALSE(m.status(v).playing);
    EXPECT_TRUE(m.status(v).paused);
    auto quiet = render(m, 1000);
    EXPECT_EQ(audibleFrames(quiet), 0);
    EXPECT_NEAR(m.status(v).position, 0.05f, 1e-3);

    // Resuming continues from the held 0.05 s; 441 frames add 0.01 s.
    m.resume(v);
    render(m, 441);
    EXPECT_NEAR(m.status(v).position, 0.06f, 1e-3);

    m.setPosition(v, 0.02f);
    EXPECT_NEAR(m.status(v).position, 0.02f, 1e-4);  // reads back before the next render
    render(m, 441);
    EXPECT_NEAR(m.status(v).position, 0.03f, 1e-3);

    // Unlike pause, stop rewinds to zero, and a position set afterwards is kept for the next play.
    m.stop(v);
    EXPECT_FALSE(m.status(v).playing);
    EXPECT_EQ(m.status(v).position, 0.0f);
    m.setPosition(v, 0.08f);  // a stopped voice starts there on its next play
    m.play(v);
    render(m, 441);
    EXPECT_NEAR(m.status(v).position, 0.09f, 1e-3);
}

TEST(AudioMixer, VolumeChangesGlideInsteadOfStepping) {
    Mixer m(kRate);
    int v = voiceWith(m, constant(1.0f, kRate), 1.0f);
    m.play(v);
    // Gets the voice sounding at full volume first, so the change below has a level to glide from.
    render(m, 100);
    m.setVolume(v, 0.0f);
    // Twice the ramp length shows the start near 1, the midpoint near 0.5 and exact silence after
    // the ramp.
    auto out = render(m, 2 * Mixer::kGainRampFrames);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_NEAR(out[2 * (Mixer::kGainRampFrames / 2)], 0.5f, 0.01f);
    EXPECT_EQ(out[2 * (Mixer::kGainRampFrames + 1)], 0.0f);
}

TEST(AudioMixer, ReplacedClipLivesUntilARenderHasFinished) {
    Mixer m(kRate);
    AudioClipRef first = constant(0.5f, 1000);
    // The weak pointer does not keep the clip alive, and the move below leaves no reference in the
    // test, so expiry shows when the mixer lets go.
    std::weak_ptr<const AudioClip> watch = first;
    int v = voiceWith(m, std::move(first));
    m.play(v);
    render(m, 64);
    m.setClip(v, constant(0.25f, 1000));
    m.collectRetired();
    EXPECT_FALSE(watch.expired()) << "a render that began before the change may still read it";
    render(m, 64);
    m.collectRetired();
    EXPECT_TRUE(watch.expired());
}

TEST(AudioMixer, AllVoicesTakenGivesMinusOne) {
    Mixer m(kRate);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) EXPECT_GE(m.acquireVoice(), 0);
    EXPECT_EQ(m.acquireVoice(), -1);
    // Voice 7 is now the only free one, so the next acquire has to return it.
    m.releaseVoice(7);
    EXPECT_EQ(m.acquireVoice(), 7);
    EXPECT_FALSE(m.status(7).playing) << "a reused voice starts stopped";
}

TEST(AudioMixer, MainThreadChurnWhileTheAudioThreadRenders) {
    // The real device's situation: render on another thread while the game starts, swaps and
    // frees clips. Run under the sanitizers this catches a clip freed while being mixed.
    Mixer m(kRate);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> buf(2 * 256);
        while (!done.load()) m.render(buf.data(), 256);
    });
    int v[4];
    for (int& x : v) x = m.acquireVoice();
    for (int i = 0; i < 3000; ++i) {
        int k = v[i % 4];
        // Lengths of 200 to 499 frames against blocks of 256 let clips end, or be replaced, at
        // varying points of a render.
        m.setClip(k, constant(0.1f * (i % 7), 200 + i % 300));
        m.setPitch(k, 0.5f + (i % 5) * 0.5f);
        m.play(k, (i % 3) * 0.001f);
        if (i % 11 == 0) m.stop(k);
        if (i % 13 == 0) {
            // The slot is refilled at once, so v holds acquired voices throughout.
            m.releaseVoice(k);
            v[i % 4] = m.acquireVoice();
        }
        m.collectRetired();
    }
    // The flag must be set before join, or the loop would never end. The last collect then runs
    // with no render in progress.
    done = true;
    audio.join();
    m.collectRetired();
    SUCCEED();
}
