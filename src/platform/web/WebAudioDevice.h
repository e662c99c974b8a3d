// Sound through Web Audio: a script processor asks the game's mixer for each block of samples on the
// page's own thread, between frames. Browsers keep an audio context silent until the player first
// touches, clicks or presses a key, so the page resumes it on the first such gesture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace bl {

class WebAudioDevice : public AudioDevice {
public:
    // nullptr (with why) when the browser has no Web Audio.
    static std::unique_ptr<WebAudioDevice> open(std::string& error);
    ~WebAudioDevice() override;

    int sampleRate() const override { return sampleRate_; }
    void start(RenderCallback render) override;
    void stop() override;

    // Called by the page for `frames` frames: the interleaved stereo samples, valid until the next call.
    const float* pull(int frames);

private:
    WebAudioDevice() = default;

    int sampleRate_ = 44100;
    RenderCallback render_;
    std::vector<float> block_;
};

}  // namespace bl
