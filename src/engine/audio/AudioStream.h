// One playback of a streamed clip: its renderer fills a ring of a few seconds in order, a little ahead
// of where the playback reads, and reuses what has been read. Frames are counted from the start of the
// playback and run on across the passes of a loop, so a loop's seam is just the next frame.
//
// Threads: one reader (the mixer, under its lock) and one writer at a time (renderSome takes the
// stream's own lock, or does nothing when another thread holds it). The reader only looks at frames
// below renderedFrames(); the writer never overwrites a frame at or after the reader's release mark.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/ClipRenderer.h"

namespace bl {

class AudioClip;

class AudioStream {
public:
    // Frames the ring holds: about three seconds, well past how far ahead the mixer renders.
    static constexpr int64_t kCapacityFrames = int64_t{1} << 17;

    explicit AudioStream(const AudioClip& clip);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int channels() const { return channels_; }
    // Frames rendered since the playback began.
    int64_t renderedFrames() const { return rendered_.load(std::memory_order_acquire); }
    // Renders towards `frames` (no further than the ring allows past the release mark), doing at most
    // `workFrames` frames of work, and nothing when another thread is rendering. Returns renderedFrames().
    int64_t renderSome(int64_t frames, int64_t workFrames);
    // Frames before `frame` are not read again, so the ring may reuse them.
    void release(int64_t frame);
    // A rendered frame still in the ring (reader only): its interleaved samples.
    const float* frame(int64_t frame) const { return ring_.get() + (frame & kMask) * channels_; }
    // One sample; 0 for a frame not rendered yet or already reused.
    float sample(int64_t frame, int channel) const;
    size_t bytes() const { return static_cast<size_t>(kCapacityFrames * channels_) * sizeof(float); }

private:
    static constexpr int64_t kMask = kCapacityFrames - 1;

    int channels_;
    std::unique_ptr<float[]> ring_;
    std::unique_ptr<ClipRenderer> renderer_;
    std::atomic<int64_t> rendered_{0};
    std::atomic<int64_t> released_{0};
    std::mutex renderMutex_;
};

}  // namespace bl
