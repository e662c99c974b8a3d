/*
 * Turns simulated seconds into whole audio frames, then either skips the mix ahead or renders it
 * and measures its loudness.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace bl {

void RecordingAudioDevice::pull(double seconds) {
    if (!render_ || seconds <= 0.0) return;
    owedFrames_ += seconds * rate;
    const int frames = static_cast<int>(owedFrames_);
    // The fraction is carried over: if each pull is worth 0.4 frames, the third reaches 1.2, takes
    // 1 and keeps 0.2.
    owedFrames_ -= frames;
    if (frames <= 0) return;
    framesPulled_ += frames;
    if (!listens()) {
        if (skip_) skip_(frames);
        return;
    }
    buffer_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    render_(buffer_.data(), frames);
    for (int i = 0; i < frames; ++i) {
        const float loudest = std::max(std::fabs(buffer_[2 * i]), std::fabs(buffer_[2 * i + 1]));
        peak_ = std::max(peak_, loudest);
        if (loudest > 1e-6f) ++audibleFrames_;
    }
    if (keepSamples_) samples_.insert(samples_.end(), buffer_.begin(), buffer_.end());
}

void RecordingAudioDevice::clearRecord() {
    samples_.clear();
    // owedFrames_ stays, so clearing the record does not shift the sound's timing.
    framesPulled_ = audibleFrames_ = 0;
    peak_ = 0.0f;
}

}  // namespace bl
