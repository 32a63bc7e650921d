/*
 * Turns parameters set on the main thread into mixed audio without holding the lock while mixing.
 * Setters write params_; render() copies them to snap_, brings each voice's private Run up to
 * date, mixes, and publishes positions that status() reads back. Sequence numbers, not states,
 * tell render() about a new play or seek, so a change between two renders is still noticed.
 * Replaced clips go to retired_ until the render count shows that no snapshot can hold them.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace eng {

namespace {
// The result is above zero, so playback always moves forward.
float sanePitch(float p) {
    if (!(p >= Mixer::kMinPitch)) return Mixer::kMinPitch;  // also NaN
    return std::min(p, Mixer::kMaxPitch);
}
float saneVolume(float v) {
    // Written as a negation so that NaN also gives silence.
    if (!(v > 0.0f)) return 0.0f;
    return std::min(v, 1.0f);
}
bool valid(int v) {
    return v >= 0 && v < Mixer::kMaxVoices;
}
}  // namespace

// The rate divides in mixVoice, so zero or a negative value is replaced.
Mixer::Mixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 44100) {}

Mixer::~Mixer() = default;

int Mixer::acquireVoice() {
    std::lock_guard<SpinLock> g(lock_);
    for (int v = 0; v < kMaxVoices; ++v) {
        Params& p = params_[v];
        if (p.inUse) continue;
        // Fresh parameters; the sequence numbers keep counting so the audio thread sees a change.
        Params fresh;
        fresh.inUse = true;
        // Counting on from the old number matters when a voice is released and taken again between
        // renders: a restart at 0 could match the previous owner's number, and its Run would live
        // on.
        fresh.startSeq = p.startSeq + 1;
        fresh.seekSeq = p.seekSeq;
        p = fresh;
        return v;
    }
    return -1;
}

void Mixer::releaseVoice(int v) {
    if (!valid(v)) return;
    {
        // The block ends before retire(), which takes lock_ itself through renders(). Clearing the
        // raw pointer first also ensures that snapshots taken after the retirement no longer
        // contain the clip.
        std::lock_guard<SpinLock> g(lock_);
        params_[v].inUse = false;
        params_[v].state = State::Stopped;
        params_[v].clip = nullptr;
    }
    retire(std::move(holds_[v]));
    holds_[v].reset();
}

void Mixer::setClip(int v, AudioClipRef clip) {
    if (!valid(v)) return;
    if (clip) clip->settle();  // the samples are there before the mixer thread can read them
    {
        std::lock_guard<SpinLock> g(lock_);
        Params& p = params_[v];
        // The voice gets a raw pointer, so the audio thread touches no reference count; holds_
        // below takes over the ownership.
        p.clip = clip.get();
        p.state = State::Stopped;
        // A position set for the previous clip does not carry over.
        p.nextStart = 0;
    }
    retire(std::move(holds_[v]));
    holds_[v] = std::move(clip);
}

void Mixer::setVolume(int v, float volume) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    params_[v].volume = saneVolume(volume);
}

void Mixer::setPitch(int v, float pitch) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    params_[v].pitch = sanePitch(pitch);
}

void Mixer::setLoop(int v, bool loop) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    params_[v].loop = loop;
}

void Mixer::play(int v, float delaySeconds) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    Params& p = params_[v];
    p.state = State::Playing;
    // The new number restarts the voice even if it is already playing.
    ++p.startSeq;
    // Counted in output frames, whatever the clip's rate: 0.5 s at 44100 Hz is 22050 frames.
    // Negative and NaN delays give 0.
    p.delay = delaySeconds > 0 ? std::llround(static_cast<double>(delaySeconds) * rate_) : 0;
    p.playFrom = p.nextStart;  // where setPosition left it; the next play starts at the beginning
    p.nextStart = 0;
}

void Mixer::pause(int v) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    // Only a playing voice can pause, so a later resume cannot start one that was stopped.
    if (params_[v].state == State::Playing) params_[v].state = State::Paused;
}

void Mixer::resume(int v) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    if (params_[v].state == State::Paused) params_[v].state = State::Playing;
}

void Mixer::stop(int v) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    params_[v].state = State::Stopped;
    params_[v].nextStart = 0;
}

void Mixer::setPosition(int v, float seconds) {
    if (!valid(v)) return;
    std::lock_guard<SpinLock> g(lock_);
    Params& p = params_[v];
    // Positions are counted in the clip's own frames: 1.5 s into a 22050 Hz clip is frame 33075,
    // whatever the output rate.
    double rate = p.clip ? p.clip->sampleRate() : rate_;
    double pos = std::max(0.0, static_cast<double>(seconds) * rate);
    if (p.clip) pos = std::min(pos, static_cast<double>(p.clip->frames()));
    if (p.state == State::Stopped) {
        p.nextStart = pos;
    } else {
        ++p.seekSeq;
        p.seekPos = pos;
    }
}

VoiceStatus Mixer::status(int v) const {
    VoiceStatus s;
    if (!valid(v)) return s;
    Params p;
    Published pub;
    {
        // Both blocks are copied under one lock, so the sequence numbers compared below belong to
        // the same moment.
        std::lock_guard<SpinLock> g(lock_);
        p = params_[v];
        pub = pub_[v];
    }
    if (!p.inUse || !p.clip || p.state == State::Stopped) return s;
    // Until a render has seen the latest play or seek, report what was asked for.
    const bool started = pub.startSeq == p.startSeq;
    // The ended flag counts only for the current play; one left by an earlier play would hide a
    // restart.
    const bool ended = started && pub.ended;
    if (ended) return s;
    double pos = p.playFrom;
    int64_t delay = p.delay;
    if (started) {
        pos = pub.seekSeq == p.seekSeq ? pub.pos : p.seekPos;
        delay = pub.delay;
    } else if (p.seekSeq != pub.seekSeq) {
        pos = p.seekPos;
    }
    s.playing = p.state == State::Playing;
    s.paused = p.state == State::Paused;
    s.waiting = delay > 0;
    // Clip frames over the clip's rate give seconds of material, so at pitch 2 this runs twice as
    // fast as the clock.
    s.position = static_cast<float>(pos / p.clip->sampleRate());
    return s;
}

float Mixer::volume(int v) const {
    if (!valid(v)) return 0;
    std::lock_guard<SpinLock> g(lock_);
    return params_[v].volume;
}

float Mixer::pitch(int v) const {
    if (!valid(v)) return 1;
    std::lock_guard<SpinLock> g(lock_);
    return params_[v].pitch;
}

bool Mixer::loop(int v) const {
    if (!valid(v)) return false;
    std::lock_guard<SpinLock> g(lock_);
    return params_[v].loop;
}

bool Mixer::inUse(int v) const {
    if (!valid(v)) return false;
    std::lock_guard<SpinLock> g(lock_);
    return params_[v].inUse;
}

uint64_t Mixer::renders() const {
    std::lock_guard<SpinLock> g(lock_);
    return renders_;
}

void Mixer::retire(AudioClipRef c) {
    if (!c) return;
    // With 7 renders done, the clip is tagged 7 and goes once the count reaches 8. Its last
    // reference may then be dropped by collectRetired on the main thread, not inside render().
    retired_.emplace_back(renders(), std::move(c));
}

void Mixer::collectRetired() {
    if (retired_.empty()) return;
    const uint64_t done = renders();
    // A clip retired while render n ran (renders() == n) is free once render n has finished.
    std::erase_if(retired_, [done](const auto& r) { return done > r.first; });
}

void Mixer::render(float* out, int frames) {
    // An empty request is not counted as a render, so it frees no retired clips.
    if (frames <= 0) return;
    if (out) std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    {
        std::lock_guard<SpinLock> g(lock_);
        // Everything below works on this copy, so setters wait only for the copying and not for
        // the mixing.
        snap_ = params_;
    }
    for (int v = 0; v < kMaxVoices; ++v) {
        const Params& p = snap_[v];
        if (!p.inUse) continue;
        Run& r = run_[v];
        if (p.startSeq != r.startSeq) {
            r = Run{};
            r.startSeq = p.startSeq;
            r.seekSeq = p.seekSeq;
            r.pos = p.playFrom;
            r.delay = p.delay;
            r.gain = r.rampTarget = p.volume;  // a fresh start begins at its volume
        }
        if (p.seekSeq != r.seekSeq) {
            r.seekSeq = p.seekSeq;
            r.pos = p.seekPos;
            if (!p.loop && p.clip && r.pos >= static_cast<double>(p.clip->frames())) r.ended = true;
        }
        // A paused voice's Run is left untouched, so it resumes at the same position with the same
        // remaining delay.
        if (p.state != State::Playing || r.ended || !p.clip) continue;
        mixVoice(p, r, out, frames);
    }
    {
        std::lock_guard<SpinLock> g(lock_);
        for (int v = 0; v < kMaxVoices; ++v) {
            if (!snap_[v].inUse) continue;
            const Run& r = run_[v];
            // If the voice changed hands during the mix, this still carries the old startSeq, and
            // status() ignores it as not yet started.
            pub_[v] = Published{r.startSeq, r.seekSeq, r.pos, r.delay, r.ended};
        }
        ++renders_;
    }
    // Clipping comes after all voices are summed: two at 0.8 make 1.6, which becomes 1. The buffer
    // is not shared state, so no lock is needed.
    if (out)
        for (size_t i = 0, n = 2 * static_cast<size_t>(frames); i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mixVoice(const Params& p, Run& r, float* out, int frames) const {
    const AudioClip& c = *p.clip;
    const size_t n = c.frames();
    // Ends an empty clip even during its delay; the loop wrap below would otherwise take fmod by
    // 0, which is NaN.
    if (n == 0) {
        r.ended = true;
        return;
    }
    const double len = static_cast<double>(n);
    int i = 0;
    if (r.delay > 0) {
        // A delay can span calls: with 1500 frames left and blocks of 1024, the first call skips
        // 1024, and the second skips 476 and starts sounding at frame 476.
        const int64_t skip = std::min<int64_t>(r.delay, frames);
        r.delay -= skip;
        i = static_cast<int>(skip);
        if (i >= frames) return;
    }
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output advances 0.5 at pitch 1 and
    // 1.0 at pitch 2.
    const double step = static_cast<double>(p.pitch) * c.sampleRate() / rate_;
    // The ramp starts from the current gain, so a change in mid-glide does not jump. From 1 to 0
    // each frame takes off 1/256, and rampLeft carries an unfinished glide into the next call.
    if (p.volume != r.rampTarget) {
        r.rampTarget = p.volume;
        r.rampLeft = kGainRampFrames;
        r.rampStep = (p.volume - r.gain) / kGainRampFrames;
    }
    if (!out) {
        // Silent device: the same timing without the sums.
        r.pos += step * (frames - i);
        r.gain = r.rampTarget;
        r.rampLeft = 0;
        if (r.pos >= len) {
            if (p.loop) {
                // One block may pass the end several times: at length 1000, position 2300 wraps to
                // 300.
                r.pos = std::fmod(r.pos, len);
            } else {
                r.pos = len;
                r.ended = true;
            }
        }
        return;
    }
    // data() would wait for an unfinished conversion, but setClip has already settled the clip.
    const float* d = c.data();
    const bool stereo = c.channels() == 2;
    for (; i < frames; ++i) {
        const size_t i0 = static_cast<size_t>(r.pos);
        const float frac = static_cast<float>(r.pos - static_cast<double>(i0));
        size_t i1 = i0 + 1;
        bool has1 = i1 < n;
        // A looping clip blends its last frame into its first, so the seam is interpolated too;
        // otherwise the last frame blends towards silence.
        if (!has1 && p.loop) {
            i1 = 0;
            has1 = true;
        }
        const float g = r.gain;
        if (r.rampLeft > 0) {
            r.gain += r.rampStep;
            // Landing exactly on the target removes the rounding error of 256 additions.
            if (--r.rampLeft == 0) r.gain = r.rampTarget;
        }
        if (stereo) {
            const float l0 = d[2 * i0], r0 = d[2 * i0 + 1];
            const float l1 = has1 ? d[2 * i1] : 0.0f, r1 = has1 ? d[2 * i1 + 1] : 0.0f;
            // Linear interpolation: position 10.25 takes three quarters of frame 10 and one
            // quarter of frame 11. Adding to out lets voices pile up.
            out[2 * i] += (l0 + (l1 - l0) * frac) * g;
            out[2 * i + 1] += (r0 + (r1 - r0) * frac) * g;
        } else {
            const float a = d[i0], b = has1 ? d[i1] : 0.0f;
            const float s = (a + (b - a) * frac) * g;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        r.pos += step;
        if (r.pos >= len) {
            if (!p.loop) {
                r.pos = len;
                r.ended = true;
                return;
            }
            // Keeping the remainder instead of jumping to 0 holds the loop in time: 1000.5 in a
            // clip of 1000 frames continues at 0.5.
            r.pos = std::fmod(r.pos, len);
        }
    }
}

}  // namespace eng
