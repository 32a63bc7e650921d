// Fuzzes the WAV clip decoder on arbitrary bytes: a clip that decodes has one or two channels, a
// sane rate, and whole frames.

#include "engine/audio/Wav.h"

#include "FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::wav::Pcm pcm;
    std::string error;
    if (!eng::wav::decode(data, size, pcm, error)) return 0;
    fuzz::require(pcm.channels == 1 || pcm.channels == 2);
    fuzz::require(pcm.sampleRate > 0 && pcm.sampleRate <= 192000);
    fuzz::require(pcm.samples.size() % static_cast<size_t>(pcm.channels) == 0);
    fuzz::require(pcm.samples.size() <= size);  // two bytes a sample at least
    return 0;
}
