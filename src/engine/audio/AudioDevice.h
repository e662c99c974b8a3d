// The sound output a platform supplies: its sample rate, and a way to pull mixed sound from the mixer.
// The SDL device pulls from its own audio thread; the headless one records what it pulls.
#pragma once

#include <functional>

namespace bl {

class AudioDevice {
public:
    // Fills `frames` frames of interleaved stereo floats in [-1, 1].
    using RenderCallback = std::function<void(float* interleavedStereo, int frames)>;

    virtual ~AudioDevice() = default;

    virtual int sampleRate() const = 0;
    // From now on the device calls render whenever it needs sound, until stop() returns.
    virtual void start(RenderCallback render) = 0;
    // After this returns the device never calls the callback again.
    virtual void stop() = 0;
};

}  // namespace bl
