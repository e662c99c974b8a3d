// Rendering a playback into its ring, in at most two pieces where the ring wraps.
#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace bl {

// Holds a moving window of a clip's rendered frames in a ring. renderSome() writes ahead, sample()
// reads by absolute frame number, and release() raises the limit up to which writing may go. The
// frame count is published only after the samples are written, so a reader never counts on
// unwritten ones.
AudioStream::AudioStream(const AudioClip& clip)
    : channels_(clip.channels()),
      ring_(new float[static_cast<size_t>(kCapacityFrames * channels_)]),  // written as rendered
      renderer_(clip.startRendering()) {}

int64_t AudioStream::renderSome(int64_t frames, int64_t workFrames) {
    int64_t done = renderedFrames();
    // Frame released_ + kCapacityFrames would land in the slot of frame released_, which may still
    // be needed.
    frames = std::min(frames, released_.load(std::memory_order_acquire) + kCapacityFrames);
    if (done >= frames || workFrames <= 0 || !renderer_) return done;
    // Never waits: if another thread is rendering, the caller gets the present count.
    std::unique_lock lock(renderMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return done;
    // Another thread may have rendered more before the lock was taken.
    done = renderedFrames();
    const int64_t preparation = std::min(renderer_->preparationLeft(), workFrames);
    if (preparation > 0) {
        renderer_->prepare(preparation);
        workFrames -= preparation;
        // Preparation uses up the work budget first and may take several calls before any frame
        // appears.
        if (renderer_->preparationLeft() > 0) return done;
    }
    int64_t count = std::min(frames - done, workFrames);
    while (count > 0) {
        const int64_t at = done & kMask;
        // Stops at the ring's end; the next pass carries on from slot 0.
        const int64_t piece = std::min(count, kCapacityFrames - at);
        renderer_->render(ring_.get() + at * channels_, piece);
        done += piece;
        count -= piece;
        rendered_.store(done, std::memory_order_release);
    }
    return done;
}

void AudioStream::release(int64_t frame) {
    if (frame > released_.load(std::memory_order_relaxed)) released_.store(frame, std::memory_order_release);
}

// Frames not yet rendered or already overwritten read as silence, and a mono clip gives its one
// channel for both sides.
float AudioStream::sample(int64_t frameIndex, int channel) const {
    const int64_t rendered = renderedFrames();
    if (frameIndex < 0 || frameIndex >= rendered || frameIndex < rendered - kCapacityFrames) return 0.0f;
    return frame(frameIndex)[std::min(channel, channels_ - 1)];
}

}  // namespace bl
