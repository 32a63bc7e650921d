#pragma once
// Where the mixer's output goes: the sound card (through SDL2) or nowhere.

#include <memory>
#include <vector>

namespace eng {

class Mixer;

/** An output for one mixer. */
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /** True when a sound card pulls the mix on its own thread. */
    virtual bool realtime() const = 0;
    /** Called once per frame with the frame's real seconds; the silent device advances the mix. */
    virtual void advance(float realSeconds) { (void)realSeconds; }
    /** A name for log lines ("sdl:pulseaudio", "null"). */
    virtual const char* name() const = 0;
};

/** The silent device of headless runs: it advances the mixer by the frames' real time, so
 *  voices start, run and end exactly as they would on a sound card, deterministically. While
 *  capturing it mixes for real and keeps the stereo frames (for tests that check the mix). */
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer);
    bool realtime() const override { return false; }
    void advance(float realSeconds) override;
    const char* name() const override { return "null"; }

    void setCapture(bool on) { capture_ = on; }
    /** The captured interleaved stereo frames; the capture buffer is emptied. */
    std::vector<float> takeCapture();

private:
    /** Frames mixed per render call while capturing. */
    static constexpr int kChunkFrames = 1024;
    Mixer& mixer_;
    double pendingFrames_ = 0;
    bool capture_ = false;
    std::vector<float> captured_;
    std::vector<float> chunk_;
};

/** The sound card through SDL2's audio device: float stereo at the mixer's rate, mixed in
 *  SDL's callback. Works with any SDL audio driver, the "dummy" one included. */
class SdlAudioDevice : public AudioDevice {
public:
    /** Opens the default output for the mixer and starts it; null with a warning when it cannot. */
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer);
    ~SdlAudioDevice() override;
    bool realtime() const override { return true; }
    const char* name() const override { return name_; }

private:
    SdlAudioDevice() = default;
    /** Output frames per SDL callback (latency ~12 ms at 44.1 kHz). */
    static constexpr int kBufferFrames = 512;
    unsigned device_ = 0;
    char name_[48] = "sdl";
};

}  // namespace eng
