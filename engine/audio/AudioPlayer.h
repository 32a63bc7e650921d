#pragma once
// A component that plays clips: one voice of the engine's mixer. Any number
// of players may sit on one object. Playing needs the player enabled and its
// object active; disabling it stops it. Without an audio system (a bare test
// engine) a player keeps its settings and plays nothing.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class Mixer;

/** Plays one clip at a time with volume, pitch, loop and an optional start delay. */
class AudioPlayer : public Component {
public:
    ~AudioPlayer() override;

    const AudioClipRef& clip() const { return clip_; }
    /** Sets (or with null removes) the clip; the player stops. */
    void setClip(AudioClipRef clip);
    float volume() const { return volume_; }
    void setVolume(float v);  ///< 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p);  ///< playback speed: 2 plays twice as fast, an octave higher
    bool loop() const { return loop_; }
    void setLoop(bool on);

    /** Plays the clip from its start (or from where setTime put it). */
    void play() { playDelayed(0.0f); }
    /** Plays after delay seconds of real time. */
    void playDelayed(float delay);
    void pause();
    /** Continues after pause where it stood. */
    void unPause();
    void stop();
    /** Playing, or waiting out its start delay; false once paused, stopped or ended. */
    bool isPlaying() const;
    bool isPaused() const;
    /** Seconds into the clip. */
    float time() const;
    void setTime(float seconds);

    void onDisable() override;
    void onDestroy() override;

private:
    bool ensureVoice();
    void releaseVoice();

    AudioClipRef clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false;
    Mixer* mixer_ = nullptr;
    int voice_ = -1;
    bool warnedFull_ = false;
};

}  // namespace eng
