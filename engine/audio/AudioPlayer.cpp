/*
 * Keeps a player's settings locally and mirrors them to a mixer voice, which is claimed only when
 * playing or seeking first needs one. Setters store the value and forward it if a voice is held;
 * state queries go to the mixer and report idle without one. The voice is kept through stop and
 * disable and goes back on destruction.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

AudioPlayer::~AudioPlayer() {
    // Harmless after onDestroy, because releaseVoice leaves voice_ at -1 and a second call finds
    // nothing to give back.
    releaseVoice();
}

bool AudioPlayer::ensureVoice() {
    if (voice_ >= 0) return true;
    AudioSystem* sys = AudioSystem::current();
    if (!sys) return false;
    mixer_ = &sys->mixer();
    voice_ = mixer_->acquireVoice();
    if (voice_ < 0) {
        mixer_ = nullptr;
        // warnedFull_ is not reset, so a player that retries every frame logs this once.
        if (!warnedFull_) Log::warn(cat("audio player on ", name(), ": every mixer voice is taken"));
        warnedFull_ = true;
        return false;
    }
    // A newly acquired voice has default parameters, so settings made before it existed are copied
    // in here.
    mixer_->setClip(voice_, clip_);
    mixer_->setVolume(voice_, volume_);
    mixer_->setPitch(voice_, pitch_);
    mixer_->setLoop(voice_, loop_);
    return true;
}

void AudioPlayer::releaseVoice() {
    if (voice_ >= 0 && mixer_) mixer_->releaseVoice(voice_);
    voice_ = -1;
    mixer_ = nullptr;
}

void AudioPlayer::setClip(AudioClipRef clip) {
    clip_ = std::move(clip);
    if (voice_ >= 0) mixer_->setClip(voice_, clip_);
}

void AudioPlayer::setVolume(float v) {
    // NaN fails the comparison and becomes 0; 1.5 becomes 1.
    volume_ = v > 0 ? std::min(v, 1.0f) : 0.0f;
    if (voice_ >= 0) mixer_->setVolume(voice_, volume_);
}

void AudioPlayer::setPitch(float p) {
    // Stored as given: the mixer clamps its own copy, so pitch() and the play record can show a
    // value outside its range.
    pitch_ = p;
    if (voice_ >= 0) mixer_->setPitch(voice_, pitch_);
}

void AudioPlayer::setLoop(bool on) {
    loop_ = on;
    if (voice_ >= 0) mixer_->setLoop(voice_, loop_);
}

void AudioPlayer::playDelayed(float delay) {
    if (!isActiveAndEnabled()) {
        Log::warn(cat("cannot play the disabled audio player on ", name()));
        return;
    }
    // The clip is tested first so that a player without one does not take a voice.
    if (!clip_ || !ensureVoice()) return;
    mixer_->play(voice_, delay);
    if (AudioSystem* sys = AudioSystem::current()) {
        AudioSystem::PlayRecord r;
        r.clip = clip_->name();
        r.volume = volume_;
        r.pitch = pitch_;
        r.delay = std::max(0.0f, delay);
        r.loop = loop_;
        r.realTime = Time::unscaledTimeD();
        r.gameTime = Time::timeD();
        r.frame = Time::frameCount();
        sys->notePlay(std::move(r));
    }
}

void AudioPlayer::pause() {
    if (voice_ >= 0) mixer_->pause(voice_);
}

void AudioPlayer::unPause() {
    if (voice_ >= 0) mixer_->resume(voice_);
}

void AudioPlayer::stop() {
    if (voice_ >= 0) mixer_->stop(voice_);
}

bool AudioPlayer::isPlaying() const {
    return voice_ >= 0 && mixer_->status(voice_).playing;
}

bool AudioPlayer::isPaused() const {
    return voice_ >= 0 && mixer_->status(voice_).paused;
}

float AudioPlayer::time() const {
    return voice_ >= 0 ? mixer_->status(voice_).position : 0.0f;
}

void AudioPlayer::setTime(float seconds) {
    // The start position lives only in the mixer, so a voice is claimed even before the first
    // play. Set the clip first: setClip resets the position.
    if (ensureVoice()) mixer_->setPosition(voice_, seconds);
}

void AudioPlayer::onDisable() {
    stop();
}

void AudioPlayer::onDestroy() {
    releaseVoice();
}

}  // namespace eng
