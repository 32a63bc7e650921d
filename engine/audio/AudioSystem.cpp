/*
 * Owns the mixer and the device that drives it, and ties both to the engine's frame: earlyUpdate
 * advances the device and endFrame frees clips the mixer has finished with. Players reach the
 * mixer through current() and log their requests with notePlay.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

AudioSystem::AudioSystem(bool wantDevice) : mixer_(std::make_unique<Mixer>(kOutputRate)) {
    if (wantDevice) device_ = SdlAudioDevice::open(*mixer_);
    if (!device_) {
        auto n = std::make_unique<NullAudioDevice>(*mixer_);
        // device_ owns the object; null_ is a plain pointer for the capture calls and stays null
        // with a sound card.
        null_ = n.get();
        device_ = std::move(n);
    }
}

AudioSystem::~AudioSystem() {
    device_.reset();  // the callback stops before the mixer goes
    mixer_.reset();
}

AudioSystem* AudioSystem::current() {
    return Engine::exists() ? Engine::get().system<AudioSystem>() : nullptr;
}

void AudioSystem::notePlay(PlayRecord r) {
    // The 1025th record pushes out the first, so memory stays bounded in long runs.
    plays_.push_back(std::move(r));
    while (plays_.size() > kMaxPlayRecords) plays_.pop_front();
}

std::vector<AudioSystem::VoiceInfo> AudioSystem::voices() const {
    std::vector<VoiceInfo> out;
    // Belongs on the main thread, since Mixer::clip() reads its array without the lock.
    for (int v = 0; v < Mixer::kMaxVoices; ++v) {
        if (!mixer_->inUse(v)) continue;
        VoiceInfo i;
        if (const auto& c = mixer_->clip(v)) i.clip = c->name();
        i.volume = mixer_->volume(v);
        i.pitch = mixer_->pitch(v);
        i.loop = mixer_->loop(v);
        i.status = mixer_->status(v);
        out.push_back(std::move(i));
    }
    return out;
}

int AudioSystem::playingCount() const {
    int n = 0;
    for (int v = 0; v < Mixer::kMaxVoices; ++v)
        if (mixer_->inUse(v) && mixer_->status(v).playing) ++n;
    return n;
}

void AudioSystem::setCapture(bool on) {
    // Has no effect with a sound card, where takeCapture returns an empty vector.
    if (null_) null_->setCapture(on);
}

std::vector<float> AudioSystem::takeCapture() {
    return null_ ? null_->takeCapture() : std::vector<float>{};
}

void AudioSystem::earlyUpdate() {
    device_->advance(Time::unscaledDeltaTime());
}

void AudioSystem::endFrame() {
    mixer_->collectRetired();
}

}  // namespace eng
