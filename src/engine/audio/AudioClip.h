// A sound: mono or stereo float samples at 44.1 kHz with a name, shared by every source that plays it.
// A streamed clip knows its length up front and renders its samples in order as playback nears them,
// so a long music track costs nothing until it plays.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/ClipRenderer.h"

namespace bl {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // A clip of ready samples (interleaved when stereo).
    AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate = kSampleRate);
    // A clip of `frames` frames that `renderer` produces in order; `preparedFrames` of them right away.
    AudioClip(std::string name, int channels, int64_t frames, std::unique_ptr<ClipRenderer> renderer,
              int64_t preparedFrames, int sampleRate = kSampleRate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    bool streamed() const { return streamed_; }

    // Frames whose samples exist; the rest of a streamed clip comes with ensureRendered.
    int64_t renderedFrames() const { return rendered_.load(std::memory_order_acquire); }
    // Renders a streamed clip up to at least `frames` frames (clamped to its length), however long it
    // takes. Safe to call from the audio thread and the main thread at once.
    void ensureRendered(int64_t frames) const;
    void renderAll() const { ensureRendered(frames_); }
    // Does at most `workFrames` frames of work towards having `frames` frames rendered, and none if
    // another thread is rendering the clip right now. Returns renderedFrames().
    int64_t renderSome(int64_t frames, int64_t workFrames) const;

    // Scales every sample of a wholly rendered clip, before it is shared (levelling a new clip).
    void applyGain(float gain);
    // Adds interleaved samples (as many as the clip has rendered) to a wholly rendered clip, before it is shared.
    void addSamples(const std::vector<float>& samples);

    // Interleaved samples; only the first renderedFrames() frames are valid.
    const float* data() const { return data_.get(); }
    // One sample, 0 outside the rendered range.
    float sample(int64_t frame, int channel) const;

private:
    void renderLocked(int64_t frames, int64_t workFrames) const;

    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    bool streamed_;
    std::unique_ptr<float[]> data_;
    mutable std::atomic<int64_t> rendered_{0};
    mutable std::unique_ptr<ClipRenderer> renderer_;
    mutable std::mutex renderMutex_;  // one writer at a time; readers only look below rendered_
};

}  // namespace bl
