#pragma once
// Audio clips: decoded sound held in memory, shared by the players that play
// it. A clip never changes once made, so the mixer thread may read it while
// the main thread holds it.

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;
/** How the game holds a clip (a field of a sound service, a player's clip). */
using AudioClipRef = std::shared_ptr<const AudioClip>;

/** Immutable interleaved float samples with their rate and channel count (1 or 2). */
class AudioClip {
public:
    /** The clip of a resource path ("sounds/coin" is <resources>/sounds/coin.wav), loaded once and
     *  kept; null with a warning when the file is missing or not 16-bit PCM mono/stereo. */
    static AudioClipRef load(const std::string& resourcePath);
    /** Decodes WAV bytes (no cache); null with a warning naming the clip when they are unusable. */
    static AudioClipRef fromWav(const std::string& name, const std::vector<uint8_t>& bytes);
    /** A clip from samples already in memory (tests, generated sounds). Null when the shape is bad. */
    static AudioClipRef fromSamples(const std::string& name, int channels, int sampleRate,
                                    std::vector<float> interleaved);
    /** Drops the load cache (clips still held elsewhere stay valid). */
    static void clearCache();

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return rate_; }
    /** Sample frames (one value per channel each). */
    size_t frames() const { return frames_; }
    /** Length in seconds at pitch 1. */
    float length() const { return rate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / rate_) : 0.0f; }
    const float* data() const { return samples_.data(); }
    /** The sample of channel ch at frame i (mono clips ignore ch). */
    float sample(size_t i, int ch) const { return samples_[i * channels_ + (channels_ == 2 ? ch : 0)]; }

    AudioClip(std::string name, int channels, int rate, std::vector<float> samples);

private:
    std::string name_;
    int channels_ = 1;
    int rate_ = 0;
    size_t frames_ = 0;
    std::vector<float> samples_;
};

}  // namespace eng
