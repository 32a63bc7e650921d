/*
 * Opens SDL's audio output and lets its callback pull stereo float samples from the mixer, from
 * the end of open until the device object is destroyed. SDL keeps a raw pointer to the mixer, so
 * the mixer has to outlive the device.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <cstdio>

namespace eng {

namespace {
void SDLCALL mixCallback(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<Mixer*>(userdata);
    // len counts bytes and a stereo float frame takes 8, so a 4096-byte buffer asks for 512
    // frames.
    mixer->render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(cat("no audio output: ", SDL_GetError()));
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = mixCallback;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the card wants, so the mixer's format holds.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        Log::warn(cat("cannot open the audio device: ", SDL_GetError()));
        // Balances the init above, since no object exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
    d->device_ = dev;
    const char* driver = SDL_GetCurrentAudioDriver();
    std::snprintf(d->name_, sizeof d->name_, "sdl:%s", driver ? driver : "?");
    // SDL opens a device paused; the callback runs only from here on.
    SDL_PauseAudioDevice(dev, 0);
    Log::info(cat("audio output ", d->name_, " at ", have.freq, " Hz, ", have.samples, " frames per buffer"));
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a callback in progress
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace eng
