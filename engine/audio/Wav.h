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

/** What a WAV file holds, read from its chunks without converting a sample: its shape and where its
 *  samples lie in the bytes. */
struct Layout {
    int channels = 0;
    int sampleRate = 0;
    size_t frames = 0;
    size_t dataOffset = 0;  ///< the first sample's byte in the file
};
/** Reads a WAV file's layout with decode's checks; false with decode's reason when it would fail. */
bool inspect(const uint8_t* data, size_t size, Layout& out, std::string& error);
/** The samples of a file whose layout inspect read (the values decode gives). */
std::vector<float> samples(const uint8_t* data, const Layout& layout);

/** Encodes interleaved -1..1 samples as a 16-bit PCM WAV (values beyond full scale are clipped). */
std::vector<uint8_t> encode16(const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace eng::wav
