/*
 * Builds clips from samples in hand or from files whose conversion goes on after the load returns.
 * loadAll reads and inspects uncached files on the calling thread, then hands them as one job list
 * to a worker whose promises feed the clips' futures; settle() collects the result on first use.
 * The cache and the list of running conversions have no lock, so loads and clearCache belong on
 * one thread.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <chrono>
#include <map>

namespace eng {

namespace {
std::map<std::string, AudioClipRef>& cache() {
    static std::map<std::string, AudioClipRef> c;
    return c;
}
/** The threads converting loaded clips' samples (the process waits for them when it ends). */
std::vector<std::future<void>>& converters() {
    static std::vector<std::future<void>> running;
    return running;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int rate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), rate_(rate), samples_(std::move(samples)) {
    // Integer division drops a trailing partial frame: 5 samples in 2 channels give 2 frames, and
    // the resize cuts the buffer to 4.
    frames_ = channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0;
    samples_.resize(frames_ * channels_);
}

AudioClip::AudioClip(std::string name, int channels, int rate, size_t frames,
                     std::shared_future<std::vector<float>> samples)
    : name_(std::move(name)), channels_(channels), rate_(rate), frames_(frames), pending_(std::move(samples)) {}

void AudioClip::settle() const {
    // Readers may arrive on several threads: one fetches the samples while call_once holds the
    // others until it is done.
    std::call_once(settled_, [this] {
        if (!pending_.valid()) return;
        samples_ = pending_.get();
        // Readers index by frames_, so the buffer is cut or zero-padded to the shape announced
        // earlier.
        samples_.resize(frames_ * static_cast<size_t>(channels_));
        // get() on a shared future only lends the samples, so they were copied; dropping the
        // future lets go of the second copy.
        pending_ = {};
    });
}

AudioClipRef AudioClip::load(const std::string& resourcePath) {
    return loadAll({resourcePath}).front();
}

std::vector<AudioClipRef> AudioClip::loadAll(const std::vector<std::string>& resourcePaths) {
    // Each file is read and its shape checked now; one other thread converts the new clips' samples, in
    // order (a scene that loads its clips does not wait for them; the first player handed a clip does,
    // if it comes before its samples are done).
    struct Job {
        std::vector<uint8_t> file;
        wav::Layout layout;
        std::promise<std::vector<float>> samples;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    std::vector<AudioClipRef> out;
    auto& c = cache();
    for (const std::string& path : resourcePaths) {
        // Clips enter the cache inside this loop, so a new path listed twice yields one clip.
        if (auto it = c.find(path); it != c.end()) {
            out.push_back(it->second);
            continue;
        }
        auto bytes = Resources::loadBytes(path, ".wav");  // warns when missing
        wav::Layout layout;
        std::string err;
        if (bytes && !wav::inspect(bytes->data(), bytes->size(), layout, err))
            Log::warn(cat("audio clip ", path, ": ", err));
        if (!bytes || !err.empty()) {
            // The null keeps results aligned with the paths; nothing is cached, so the next load
            // tries the file again.
            out.push_back(nullptr);
            continue;
        }
        Job& job = jobs->emplace_back(Job{std::move(*bytes), layout, {}});
        auto clip = std::make_shared<const AudioClip>(path, layout.channels, layout.sampleRate, layout.frames,
                                                      job.samples.get_future().share());
        c[path] = clip;
        out.push_back(std::move(clip));
    }
    if (!jobs->empty()) {
        auto& running = converters();
        // Only finished futures are erased, since destroying a running one would block here.
        std::erase_if(running, [](const std::future<void>& f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // The future must be kept: one from std::async blocks in its destructor until the thread
        // ends. Capturing jobs keeps the file bytes alive after the return.
        running.push_back(std::async(std::launch::async, [jobs] {
            for (Job& j : *jobs) j.samples.set_value(wav::samples(j.file.data(), j.layout));
        }));
    }
    return out;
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
    // Conversions under way go on, as their jobs own the promises; a later load of the same path
    // makes a separate clip.
    cache().clear();
}

}  // namespace eng
