/*
 * Renders mixer audio as time is advanced by hand, with no sound card, and keeps the samples only
 * while capture is on.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

NullAudioDevice::NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}

void NullAudioDevice::advance(float realSeconds) {
    if (!(realSeconds > 0)) return;
    pendingFrames_ += static_cast<double>(realSeconds) * mixer_.outputRate();
    // The 1e-6 lets a sum that rounding left just short, such as 799.9999999, count as 800 frames;
    // the remainder carries over to the next call.
    int frames = static_cast<int>(std::floor(pendingFrames_ + 1e-6));
    pendingFrames_ -= frames;
    if (frames <= 0) return;
    if (!capture_) {
        mixer_.render(nullptr, frames);
        return;
    }
    chunk_.resize(2 * kChunkFrames);
    while (frames > 0) {
        int n = std::min(frames, kChunkFrames);
        mixer_.render(chunk_.data(), n);
        captured_.insert(captured_.end(), chunk_.begin(), chunk_.begin() + 2 * n);
        frames -= n;
    }
}

std::vector<float> NullAudioDevice::takeCapture() {
    std::vector<float> out;
    out.swap(captured_);
    return out;
}

}  // namespace eng
