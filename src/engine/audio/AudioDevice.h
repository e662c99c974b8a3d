// The sound output a platform supplies: its sample rate, and a way to pull mixed sound from the mixer.
// The SDL device pulls from its own audio thread. The headless one only keeps time unless a test
// listens: it moves the mix on by the frames it would have pulled, so nothing is synthesised.
#pragma once

#include <functional>

namespace bl {

class AudioDevice {
public:
    // Fills `frames` frames of interleaved stereo floats in [-1, 1].
    using RenderCallback = std::function<void(float* interleavedStereo, int frames)>;
    // Moves the mix on by `frames` frames without making a sound.
    using SkipCallback = std::function<void(int frames)>;

    virtual ~AudioDevice() = default;

    virtual int sampleRate() const = 0;
    // Whether anyone hears what it plays. A device that does not calls skip instead of render.
    virtual bool listens() const { return true; }
    // Given before start() (and taken away by stop()): how a device that does not listen keeps time.
    virtual void setSkip(SkipCallback skip) {}
    // From now on the device calls render whenever it needs sound, until stop() returns.
    virtual void start(RenderCallback render) = 0;
    // After this returns the device never calls the callback again.
    virtual void stop() = 0;
};

}  // namespace bl
