#pragma once
// Audio clips: decoded sound held in memory, shared by the players that play
// it. A clip never changes once made, so the mixer thread may read it while
// the main thread holds it. A clip loaded from a file knows its shape at once
// and has its samples converted on another thread: reading them waits for them
// if need be (a player handed the clip waits on the main thread, so the mixer
// never does).

#include <future>
#include <memory>
#include <mutex>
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
    /** load for several clips, in order; the new ones' samples are converted on one other thread. */
    static std::vector<AudioClipRef> loadAll(const std::vector<std::string>& resourcePaths);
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
    const float* data() const {
        settle();
        return samples_.data();
    }
    /** The sample of channel ch at frame i (mono clips ignore ch). */
    float sample(size_t i, int ch) const {
        settle();
        return samples_[i * channels_ + (channels_ == 2 ? ch : 0)];
    }
    /** Waits for samples still being converted (once; afterwards it only checks). */
    void settle() const;

    AudioClip(std::string name, int channels, int rate, std::vector<float> samples);
    /** A clip of frames sample frames whose samples the future delivers (it must hold frames x
     *  channels of them). */
    AudioClip(std::string name, int channels, int rate, size_t frames, std::shared_future<std::vector<float>> samples);

private:
    std::string name_;
    int channels_ = 1;
    int rate_ = 0;
    size_t frames_ = 0;
    mutable std::vector<float> samples_;
    mutable std::shared_future<std::vector<float>> pending_;
    mutable std::once_flag settled_;
};

}  // namespace eng
