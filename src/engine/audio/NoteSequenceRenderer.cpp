// Voices start on their frame, play across block boundaries and leave when silent.
#include "engine/audio/NoteSequenceRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bl {
namespace {

constexpr int kBlockFrames = 1024;
// How long before a loop's start the effects begin running on the previous pass, so their state at
// the start matches the state at the end.
constexpr double kLoopWarmUpSeconds = 4.0;

}  // namespace

NoteSequenceRenderer::NoteSequenceRenderer(std::vector<Note> notes, const EffectSettings& effects, int64_t loopFrames,
                                           int sampleRate)
    : loopFrames_(std::max<int64_t>(loopFrames, 0)),
      effects_(effects, sampleRate),
      sampleRate_(sampleRate),
      cursor_(0) {
    for (auto& note : notes) {
        int64_t start = std::llround(note.start * sampleRate);
        if (loopFrames_ > 0 && start >= loopFrames_)
            start %= loopFrames_;  // a note past the end sounds in the next pass
        notes_.push_back({start, note.tone});
    }
    auto byStart = [](const Scheduled& a, const Scheduled& b) { return a.startFrame < b.startFrame; };
    std::stable_sort(notes_.begin(), notes_.end(), byStart);
    if (loopFrames_ > 0) {
        const int64_t warmUp = static_cast<int64_t>(kLoopWarmUpSeconds * sampleRate);
        // The previous pass's notes that still sound in the last stretch of the loop play again, a loop
        // earlier, so they ring on into the start and the effects see them before it.
        for (const Scheduled& note : notes_) {
            const int64_t end = note.startFrame + static_cast<int64_t>(std::ceil(note.tone.length() * sampleRate));
            if (end > loopFrames_ - warmUp) {
                leadIn_.push_back({note.startFrame - loopFrames_, note.tone});
                cursor_ = std::min(cursor_, note.startFrame - loopFrames_);
            }
        }
        cursor_ = std::min(cursor_, -warmUp);
    }
}

void NoteSequenceRenderer::prepare(int64_t frames) {
    float discard[2 * kBlockFrames];
    frames = std::min(frames, preparationLeft());
    while (frames > 0) {
        const int n = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
        renderBlock(discard, n);
        frames -= n;
    }
}

void NoteSequenceRenderer::startNotes(int64_t blockEnd) {
    auto start = [this](const Scheduled& note, int64_t at) {
        voices_.push_back({SynthVoice(note.tone, sampleRate_), at});
    };
    for (; nextLeadIn_ < leadIn_.size() && leadIn_[nextLeadIn_].startFrame < blockEnd; ++nextLeadIn_)
        start(leadIn_[nextLeadIn_], leadIn_[nextLeadIn_].startFrame);
    while (nextNote_ < notes_.size() && passStart_ + notes_[nextNote_].startFrame < blockEnd) {
        start(notes_[nextNote_], passStart_ + notes_[nextNote_].startFrame);
        if (++nextNote_ == notes_.size() && loopFrames_ > 0) {  // the next pass
            nextNote_ = 0;
            passStart_ += loopFrames_;
        }
    }
}

void NoteSequenceRenderer::renderBlock(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * 2 * frames);
    const int64_t blockEnd = cursor_ + frames;
    startNotes(blockEnd);
    for (size_t i = 0; i < voices_.size();) {
        Active& active = voices_[i];
        const int64_t next = active.startFrame + active.voice.renderedFrames();
        const int offset = static_cast<int>(std::max<int64_t>(0, next - cursor_));
        active.voice.render(out + 2 * offset, frames - offset);
        if (active.voice.finished()) {
            active = std::move(voices_.back());
            voices_.pop_back();
        } else {
            ++i;
        }
    }
    effects_.process(out, frames);
    cursor_ = blockEnd;
}

void NoteSequenceRenderer::render(float* out, int64_t frames) {
    prepare(preparationLeft());
    float block[2 * kBlockFrames];
    while (frames > 0) {
        const int n = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
        renderBlock(block, n);
        std::memcpy(out, block, sizeof(float) * 2 * n);
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace bl
