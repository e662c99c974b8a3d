// Clip storage and the in-order rendering of streamed clips.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

namespace bl {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      streamed_(false),
      data_(new float[std::max<size_t>(samples.size(), 1)]) {
    std::memcpy(data_.get(), samples.data(), sizeof(float) * frames_ * channels_);
    rendered_.store(frames_, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int channels, int64_t frames, std::unique_ptr<ClipRenderer> renderer,
                     int64_t preparedFrames, int sampleRate)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      frames_(std::max<int64_t>(frames, 0)),
      streamed_(true),
      data_(new float[std::max<int64_t>(frames_ * channels_, 1)]),  // left uninitialised: written as rendered
      renderer_(std::move(renderer)) {
    ensureRendered(preparedFrames);
}

void AudioClip::ensureRendered(int64_t frames) const {
    frames = std::min(frames, frames_);
    if (renderedFrames() >= frames) return;
    std::lock_guard lock(renderMutex_);
    if (renderer_) renderLocked(frames, frames_ + renderer_->preparationLeft());
}

int64_t AudioClip::renderSome(int64_t frames, int64_t workFrames) const {
    frames = std::min(frames, frames_);
    if (renderedFrames() >= frames || workFrames <= 0) return renderedFrames();
    std::unique_lock lock(renderMutex_, std::try_to_lock);
    if (lock.owns_lock()) renderLocked(frames, workFrames);
    return renderedFrames();
}

void AudioClip::renderLocked(int64_t frames, int64_t workFrames) const {
    int64_t done = rendered_.load(std::memory_order_relaxed);
    if (done >= frames || !renderer_) return;
    const int64_t preparation = std::min(renderer_->preparationLeft(), workFrames);
    if (preparation > 0) {
        renderer_->prepare(preparation);
        workFrames -= preparation;
        if (renderer_->preparationLeft() > 0) return;
    }
    const int64_t count = std::min(frames - done, workFrames);
    if (count <= 0) return;
    renderer_->render(data_.get() + done * channels_, count);
    rendered_.store(done + count, std::memory_order_release);
    if (done + count == frames_) renderer_.reset();  // finished: free the renderer's voices and effect buffers
}

float AudioClip::sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= renderedFrames()) return 0.0f;
    return data_[frame * channels_ + std::min(channel, channels_ - 1)];
}

void AudioClip::applyGain(float gain) {
    std::lock_guard lock(renderMutex_);
    const int64_t frames = rendered_.load(std::memory_order_acquire);
    for (int64_t i = 0; i < frames * channels_; ++i) data_[static_cast<size_t>(i)] *= gain;
}

void AudioClip::addSamples(const std::vector<float>& samples) {
    std::lock_guard lock(renderMutex_);
    const int64_t count =
        std::min<int64_t>(rendered_.load(std::memory_order_acquire) * channels_, static_cast<int64_t>(samples.size()));
    for (int64_t i = 0; i < count; ++i) data_[static_cast<size_t>(i)] += samples[static_cast<size_t>(i)];
}

}  // namespace bl
