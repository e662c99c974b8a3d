#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace bl {

MasterLimiter::MasterLimiter(int sampleRate)
    : window_(std::max(2, static_cast<int>(std::lround(kLookaheadSeconds * sampleRate)))),
      releaseStep_(1.0f / (kReleaseSeconds * static_cast<float>(sampleRate))),
      delayed_(2 * static_cast<size_t>(window_), 0.0f),
      needed_(static_cast<size_t>(window_), 1.0f),
      minimum_(static_cast<size_t>(window_), 1.0f),
      candidates_(static_cast<size_t>(window_) + 1, 0),
      boxSum_(window_) {}

// Frame n needs gain r[n] so that it stays under the ceiling. The sliding minimum of r over the window
// ending at n, averaged over the window again, is at most r at the frame window-1 back, which is the
// one put out now: the gain reaches each peak's need exactly as the peak leaves, ramping down over the
// window before it.
void MasterLimiter::process(float* stereo, int frames) {
    if (atRest(stereo, frames)) {
        passThrough(stereo, frames);
        return;
    }
    const long long w = window_;
    const int queue = window_ + 1;
    auto slotOf = [w](long long frame) { return static_cast<size_t>(frame % w); };
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const size_t slot = slotOf(frame_);
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float need = peak > kCeiling ? kCeiling / peak : 1.0f;
        needed_[slot] = need;

        // Sliding minimum of the needs over the last w frames (a queue of ever larger needs).
        while (head_ != tail_ && needed_[slotOf(candidates_[(tail_ + queue - 1) % queue])] >= need)
            tail_ = (tail_ + queue - 1) % queue;
        candidates_[tail_] = frame_;
        tail_ = (tail_ + 1) % queue;
        while (candidates_[head_] <= frame_ - w) head_ = (head_ + 1) % queue;
        const float windowMinimum = needed_[slotOf(candidates_[head_])];

        // Box average of the minima over the window.
        boxSum_ += windowMinimum - minimum_[slot];
        minimum_[slot] = windowMinimum;
        if (slot == static_cast<size_t>(w - 1)) {  // now and then summed afresh, so rounding never drifts
            boxSum_ = 0.0;
            for (float m : minimum_) boxSum_ += m;
        }
        const float smooth = static_cast<float>(boxSum_ / static_cast<double>(w));
        gain_ = std::min(smooth, std::min(1.0f, gain_ + releaseStep_));

        // In goes this frame, out goes the one w-1 frames back, whose need the gain now meets.
        delayed_[2 * slot] = left;
        delayed_[2 * slot + 1] = right;
        const size_t out = slotOf(frame_ + 1);
        left = delayed_[2 * out] * gain_;
        right = delayed_[2 * out + 1] * gain_;
        ++frame_;
    }
}

// Nothing to limit in the block or in the window behind it: the gain is 1 and stays 1, and only the
// delay applies (most blocks, so this path is kept cheap).
bool MasterLimiter::atRest(const float* stereo, int frames) const {
    if (gain_ < 1.0f || boxSum_ < static_cast<double>(window_) - 1e-6) return false;
    for (int i = 0; i < 2 * frames; ++i)
        if (stereo[i] > kCeiling || stereo[i] < -kCeiling) return false;
    return true;
}

void MasterLimiter::passThrough(float* stereo, int frames) {
    float* delayed = delayed_.data();
    float* needed = needed_.data();
    float* minimum = minimum_.data();
    for (int i = 0; i < frames; ++i) {
        const auto slot = static_cast<size_t>(frame_ % window_);
        needed[slot] = 1.0f;
        minimum[slot] = 1.0f;
        delayed[2 * slot] = stereo[2 * i];
        delayed[2 * slot + 1] = stereo[2 * i + 1];
        const auto out = static_cast<size_t>((frame_ + 1) % window_);
        stereo[2 * i] = delayed[2 * out];
        stereo[2 * i + 1] = delayed[2 * out + 1];
        ++frame_;
    }
    head_ = tail_;  // every need in the window is 1: the queue of smaller ones is empty
}

}  // namespace bl
