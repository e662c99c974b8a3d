/*
 * Plays sound by letting SDL's audio thread pull frames from a render callback. open starts SDL
 * audio and leaves the device paused; start installs the callback and lets it run, stop pauses and
 * removes it. The callback and the frame count are shared with the audio thread, and SDL holds the
 * device lock while it calls fill, so the other methods take that lock to touch them.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <cstring>
#include <string_view>

#include <SDL.h>

namespace bl {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio does not start: ") + SDL_GetError();
        return nullptr;
    }
    // ALSA prints complaints of its own when asked for a card that is not there; when it lists no
    // output at all, it is not asked.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "alsa" && SDL_GetNumAudioDevices(0) == 0) {
        error = "no audio output device (ALSA lists none)";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = [](void* self, Uint8* stream, int bytes) { fill(self, stream, bytes); };
    // SDL keeps this raw pointer for fill; the object lives on the heap and cannot be copied, so
    // the address holds until the destructor closes the device.
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts whatever the hardware wants from exactly this.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->device_ == 0) {
        error = std::string("no audio output device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing ends the callbacks before the members they use are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::fill(void* self, uint8_t* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // A frame is two floats, 8 bytes: a buffer of 4096 bytes is 512 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (device.render_)
        device.render_(reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<size_t>(bytes));
    device.framesPlayed_ += frames;
}

void SdlAudioDevice::start(RenderCallback render) {
    SDL_LockAudioDevice(device_);
    render_ = std::move(render);
    SDL_UnlockAudioDevice(device_);
    // Unpausing comes last, so the first buffer already finds the new callback.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::stop() {
    SDL_PauseAudioDevice(device_, 1);
    SDL_LockAudioDevice(device_);
    // Once the lock is released, no call to the old callback is running and none will follow.
    render_ = nullptr;
    SDL_UnlockAudioDevice(device_);
}

int64_t SdlAudioDevice::framesPlayed() const {
    SDL_LockAudioDevice(device_);
    const int64_t frames = framesPlayed_;
    SDL_UnlockAudioDevice(device_);
    return frames;
}

}  // namespace bl
