// The sound card through SDL: 44.1 kHz, stereo, 32-bit float, a small buffer (about 12 ms). SDL's audio
// thread calls the mixer's render directly; the mixer guards its own state (see AudioMixer.h), and
// start/stop swap the callback under SDL's device lock so it never runs half swapped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace bl {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 512;

    // The default output device, or nullptr with SDL's reason in error (the game then runs silently).
    static std::unique_ptr<SdlAudioDevice> open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const override { return kSampleRate; }
    void start(RenderCallback render) override;
    void stop() override;

    // Frames the callback has filled so far (tests: sound really flows).
    int64_t framesPlayed() const;

private:
    SdlAudioDevice() = default;
    static void fill(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    RenderCallback render_;
    int64_t framesPlayed_ = 0;  // written on the audio thread, read under the device lock
};

}  // namespace bl
