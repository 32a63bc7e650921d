#pragma once
// The engine's audio subsystem: one mixer and its output device. With a window
// it opens the sound card; headless (or when no card opens) it uses the silent
// device, which advances the mix by each frame's real time so that what plays,
// and when, is the same and repeatable. Voices play in real time: a time scale
// of 0 does not stop them (the game decides what to pause).
//
// It also keeps a short record of every play request and can list the voices
// in use, which tests and debug tools read.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/** Installed by installEngineSystems; reach it with AudioSystem::current(). */
class AudioSystem : public System {
public:
    /** Output rate of the mixer (Hz). */
    static constexpr int kOutputRate = 44100;
    /** Play requests kept in the record (oldest dropped first). */
    static constexpr size_t kMaxPlayRecords = 1024;

    /** With wantDevice the sound card is tried first; the silent device otherwise or on failure. */
    explicit AudioSystem(bool wantDevice);
    ~AudioSystem() override;

    /** The running engine's audio system, or null (no engine, or none installed). */
    static AudioSystem* current();

    Mixer& mixer() { return *mixer_; }
    /** True when a sound card plays the mix. */
    bool hasDevice() const { return device_->realtime(); }
    const char* deviceName() const { return device_->name(); }

    /** One play request as a player made it. */
    struct PlayRecord {
        std::string clip;  ///< the clip's name (its resource path when loaded from one)
        float volume = 1, pitch = 1, delay = 0;
        bool loop = false;
        double realTime = 0, gameTime = 0;  ///< clocks of the frame of the request
        uint64_t frame = 0;
    };
    const std::deque<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    void notePlay(PlayRecord r);

    /** A voice in use by a player. */
    struct VoiceInfo {
        std::string clip;
        float volume = 1, pitch = 1;
        bool loop = false;
        VoiceStatus status;
    };
    std::vector<VoiceInfo> voices() const;
    /** Voices playing now (waiting out a delay counts). */
    int playingCount() const;

    /** Silent device only: mix for real and keep the output (interleaved stereo at kOutputRate). */
    void setCapture(bool on);
    std::vector<float> takeCapture();

    void earlyUpdate() override;
    void endFrame() override;

private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioDevice> device_;
    NullAudioDevice* null_ = nullptr;
    std::deque<PlayRecord> plays_;
};

}  // namespace eng
