#include "engine/audio/AudioClip.h"

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <map>

namespace eng {

namespace {
std::map<std::string, AudioClipRef>& cache() {
    static std::map<std::string, AudioClipRef> c;
    return c;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int rate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), rate_(rate), samples_(std::move(samples)) {
    frames_ = channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0;
    samples_.resize(frames_ * channels_);
}

AudioClipRef AudioClip::load(const std::string& resourcePath) {
    auto& c = cache();
    if (auto it = c.find(resourcePath); it != c.end()) return it->second;
    auto bytes = Resources::loadBytes(resourcePath, ".wav");  // warns when missing
    if (!bytes) return nullptr;
    AudioClipRef clip = fromWav(resourcePath, *bytes);
    if (clip) c[resourcePath] = clip;
    return clip;
}

AudioClipRef AudioClip::fromWav(const std::string& name, const std::vector<uint8_t>& bytes) {
    wav::Pcm pcm;
    std::string err;
    if (!wav::decode(bytes.data(), bytes.size(), pcm, err)) {
        Log::warn(cat("audio clip ", name, ": ", err));
        return nullptr;
    }
    return fromSamples(name, pcm.channels, pcm.sampleRate, std::move(pcm.samples));
}

AudioClipRef AudioClip::fromSamples(const std::string& name, int channels, int sampleRate,
                                    std::vector<float> interleaved) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        Log::warn(cat("audio clip ", name, ": bad shape (", channels, " channels, ", sampleRate, " Hz)"));
        return nullptr;
    }
    return std::make_shared<const AudioClip>(name, channels, sampleRate, std::move(interleaved));
}

void AudioClip::clearCache() {
    cache().clear();
}

}  // namespace eng
