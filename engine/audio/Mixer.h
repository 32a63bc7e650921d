#pragma once
// The mixer: a fixed set of voices, each playing one clip at a volume and a
// pitch (by resampling: pitch 2 plays twice as fast and an octave higher),
// optionally looping, after an optional start delay. The main thread sets a
// voice's parameters; render() (the audio thread, or a test rendering
// offline) sums the voices into stereo float frames clipped to full scale.
//
// Threading: the two sides share only a small parameter block guarded by a
// spin lock that each holds for a copy. render() never allocates, and the
// clips it reads stay alive until a render that started after they were
// replaced has finished (see collectRetired).

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpinLock.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

/** What the main thread sees of one voice. */
struct VoiceStatus {
    bool playing = false;  ///< started and not ended (also while waiting out its delay); false while paused
    bool paused = false;   ///< paused before its end
    bool waiting = false;  ///< playing but still inside its start delay
    float position = 0;    ///< seconds into the clip (0 once stopped or ended)
};

/** Sums voices into an output stream. */
class Mixer {
public:
    /** Voices one mixer holds (players beyond this stay silent, with a warning). */
    static constexpr int kMaxVoices = 64;
    /** Output frames over which a volume change glides, so fades do not click (~6 ms at 44.1 kHz). */
    static constexpr int kGainRampFrames = 256;
    /** Pitch range (playback-speed factor); values outside are clamped. */
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 16.0f;

    explicit Mixer(int outputRate = 44100);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /** Output frames per second. */
    int outputRate() const { return rate_; }

    // --- main thread ---------------------------------------------------------
    /** A free voice (stopped, volume 1, pitch 1, no loop, no clip), or -1 when all are taken. */
    int acquireVoice();
    void releaseVoice(int v);
    /** Sets the clip; the voice stops (a new clip starts from its beginning on the next play). */
    void setClip(int v, AudioClipRef clip);
    void setVolume(int v, float volume);  ///< 0..1
    void setPitch(int v, float pitch);
    void setLoop(int v, bool loop);
    /** Starts from the start position (the beginning unless setPosition moved it) after delay seconds. */
    void play(int v, float delaySeconds = 0.0f);
    void pause(int v);
    /** Continues a paused voice where it stood. */
    void resume(int v);
    void stop(int v);
    /** Moves the play position (seconds into the clip), also for the next play of a stopped voice. */
    void setPosition(int v, float seconds);
    VoiceStatus status(int v) const;
    /** The voice's clip, volume, pitch and loop as last set. */
    const AudioClipRef& clip(int v) const { return holds_[v]; }
    float volume(int v) const;
    float pitch(int v) const;
    bool loop(int v) const;
    bool inUse(int v) const;
    /** Frees clips that no render can still be reading. */
    void collectRetired();

    // --- audio thread (or offline) --------------------------------------------
    /** Mixes frames of interleaved stereo into out (overwritten). With out null the voices only
     *  advance (same timing, no sums): the silent device of headless runs. */
    void render(float* out, int frames);
    /** Renders so far (each call counts once). */
    uint64_t renders() const;

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    /** Parameters written by the main thread. */
    struct Params {
        const AudioClip* clip = nullptr;
        float volume = 1, pitch = 1;
        bool loop = false, inUse = false;
        State state = State::Stopped;
        uint32_t startSeq = 0;  ///< bumped by every play
        double playFrom = 0;    ///< clip frames where the play of startSeq starts
        double nextStart = 0;   ///< clip frames where the next play will start (main thread's)
        int64_t delay = 0;      ///< output frames to wait after a play
        uint32_t seekSeq = 0;   ///< bumped by every position change
        double seekPos = 0;
    };
    /** What the last render left, for the main thread to read. */
    struct Published {
        uint32_t startSeq = 0, seekSeq = 0;
        double pos = 0;
        int64_t delay = 0;
        bool ended = false;
    };
    /** The audio thread's own state of a voice. */
    struct Run {
        uint32_t startSeq = 0, seekSeq = 0;
        double pos = 0;
        int64_t delay = 0;
        bool ended = false;
        float gain = 0, rampTarget = 0, rampStep = 0;
        int rampLeft = 0;
    };
    void mixVoice(const Params& p, Run& r, float* out, int frames) const;
    void retire(AudioClipRef c);

    const int rate_;
    mutable SpinLock lock_;
    std::array<Params, kMaxVoices> params_{};                 // guarded by lock_
    std::array<Published, kMaxVoices> pub_{};                 // guarded by lock_
    uint64_t renders_ = 0;                                    // guarded by lock_
    std::array<Params, kMaxVoices> snap_{};                   // audio thread only
    std::array<Run, kMaxVoices> run_{};                       // audio thread only
    std::array<AudioClipRef, kMaxVoices> holds_{};            // main thread: keeps each voice's clip alive
    std::vector<std::pair<uint64_t, AudioClipRef>> retired_;  // main thread: clips awaiting a finished render
};

}  // namespace eng
