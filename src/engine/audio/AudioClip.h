// A sound with a name at 44.1 kHz, mono or stereo, shared by every source that plays it. Three kinds:
// - held: its samples are kept, as 16-bit values (a float in [-1, 1] rounded once), and turned back
//   into floats as they are mixed; effects are held.
// - streamed: it knows its length, and each playback renders its own samples in order into a small
//   buffer just ahead of where it plays (see AudioStream), so a long music track keeps nothing once
//   played.
// - timing only: as long as a held clip would be, without samples: what plays where nobody listens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipRenderer.h"

namespace bl {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    // The value a held sample of full scale (1.0) is kept as.
    static constexpr float kFullScale = 32767.0f;

    // A held clip of these samples (interleaved when stereo; values past ±1 are kept at ±1).
    AudioClip(std::string name, int channels, const std::vector<float>& samples, int sampleRate = kSampleRate);
    // A streamed clip of `frames` frames a pass, each playback rendered by a renderer `renderers` makes.
    AudioClip(std::string name, int channels, int64_t frames, ClipRendererFactory renderers,
              int sampleRate = kSampleRate);
    // A timing-only clip: `frames` frames of silence that take no memory.
    static std::shared_ptr<AudioClip> timingOnly(std::string name, int64_t frames, int sampleRate = kSampleRate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    bool streamed() const { return static_cast<bool>(renderers_); }

    // --- held clips
    // Interleaved 16-bit samples of the frames held (none for streamed and timing-only clips).
    const int16_t* pcm() const { return pcm_.data(); }
    int64_t heldFrames() const { return static_cast<int64_t>(pcm_.size()) / channels_; }
    // The bytes of samples the clip keeps.
    size_t heldBytes() const { return pcm_.size() * sizeof(int16_t); }
    // One held sample as a float, 0 outside the held frames.
    float sample(int64_t frame, int channel) const;
    // Every held sample as floats, interleaved.
    std::vector<float> samples() const;

    // --- streamed clips
    // A renderer from the clip's first frame (nullptr for a clip that is not streamed).
    std::unique_ptr<ClipRenderer> startRendering() const;

private:
    struct TimingOnly {};
    AudioClip(TimingOnly, std::string name, int64_t frames, int sampleRate);

    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    std::vector<int16_t> pcm_;
    ClipRendererFactory renderers_;
};

}  // namespace bl
