#pragma once
// RIFF/WAVE reading and writing for 16-bit PCM, mono or stereo. The reader
// checks every size against the buffer, so a damaged or hostile file gives an
// error text instead of a read out of bounds.

#include <cstdint>
#include <string>
#include <vector>

namespace eng::wav {

/** Decoded PCM: interleaved samples in -1..1. */
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  ///< frames × channels, interleaved
    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

/** Decodes a WAV file's bytes. False with a reason in error when it is not 16-bit PCM mono/stereo. */
bool decode(const uint8_t* data, size_t size, Pcm& out, std::string& error);

/** Encodes interleaved -1..1 samples as a 16-bit PCM WAV (values beyond full scale are clipped). */
std::vector<uint8_t> encode16(const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace eng::wav
