// Cost of one audio callback: the mixer summing 16 effect voices and a looping
// music voice into a 512-frame stereo buffer (the SDL device's buffer). The
// callback's budget at 44.1 kHz is 11.6 ms; the mix should take a tiny part.
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {
eng::AudioClipRef noiseClip(int rate, float seconds) {
    std::vector<float> s(static_cast<size_t>(rate * seconds));
    uint32_t x = 12345;
    for (float& v : s) {
        x = x * 1664525u + 1013904223u;
        v = ((x >> 8) / 16777216.0f - 0.5f) * 0.2f;
    }
    return eng::AudioClip::fromSamples("noise", 1, rate, std::move(s));
}

void BM_MixerRender17Voices(benchmark::State& state) {
    eng::Mixer m(44100);
    auto effect = noiseClip(22050, 2.0f);
    for (int i = 0; i < 16; ++i) {
        int v = m.acquireVoice();
        m.setClip(v, effect);
        m.setLoop(v, true);
        m.setPitch(v, 0.8f + 0.05f * i);
        m.setVolume(v, 0.5f);
        m.play(v);
    }
    int music = m.acquireVoice();
    m.setClip(music, noiseClip(22050, 16.0f));
    m.setLoop(music, true);
    m.play(music);
    std::vector<float> buf(2 * 512);
    for (auto _ : state) {
        m.render(buf.data(), 512);
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixerRender17Voices);
}  // namespace
