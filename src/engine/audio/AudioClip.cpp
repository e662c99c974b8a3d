// Held samples as 16-bit values, and the renderers of streamed clips.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace bl {

// A clip's kind is settled at construction: filled pcm_ makes it held, a renderer factory makes it
// streamed, and neither leaves it timing only. Held samples are read back from pcm_, while a
// streamed clip hands out renderers instead.
AudioClip::AudioClip(std::string name, int channels, const std::vector<float>& samples, int sampleRate)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      pcm_(static_cast<size_t>(frames_ * channels_)) {
    // The loop follows pcm_, sized in whole frames, so 5 stereo samples keep 2 frames, 4 values.
    // Clamping first keeps the result within int16_t.
    for (size_t i = 0; i < pcm_.size(); ++i)
        pcm_[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kFullScale));
}

AudioClip::AudioClip(std::string name, int channels, int64_t frames, ClipRendererFactory renderers, int sampleRate)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      frames_(std::max<int64_t>(frames, 0)),
      renderers_(std::move(renderers)) {}

AudioClip::AudioClip(TimingOnly, std::string name, int64_t frames, int sampleRate)
    : name_(std::move(name)),
      channels_(1),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      frames_(std::max<int64_t>(frames, 0)) {}

std::shared_ptr<AudioClip> AudioClip::timingOnly(std::string name, int64_t frames, int sampleRate) {
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<AudioClip>(new AudioClip(TimingOnly{}, std::move(name), frames, sampleRate));
}

float AudioClip::sample(int64_t frame, int channel) const {
    // Checked against heldFrames(), not frames(), because streamed and timing-only clips have a
    // length but an empty pcm_.
    if (frame < 0 || frame >= heldFrames()) return 0.0f;
    // A mono clip answers channel 1 with its only channel; stereo frame 3, channel 1 reads index
    // 7.
    return static_cast<float>(pcm_[static_cast<size_t>(frame * channels_ + std::min(channel, channels_ - 1))]) /
           kFullScale;
}

std::vector<float> AudioClip::samples() const {
    std::vector<float> out(pcm_.size());
    for (size_t i = 0; i < pcm_.size(); ++i) out[i] = static_cast<float>(pcm_[i]) / kFullScale;
    return out;
}

// Calling an empty std::function would throw, hence the test.
std::unique_ptr<ClipRenderer> AudioClip::startRendering() const { return renderers_ ? renderers_() : nullptr; }

}  // namespace bl
