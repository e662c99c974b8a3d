// Produces a streamed clip's samples in order, a piece at a time, for clips too long to keep. A loop's
// renderer runs on into its next pass, so a playback that loops reads one unbroken stream.
// Some renderers need work before their first frame (warming up effects); it can be done in pieces too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace bl {

class ClipRenderer {
public:
    virtual ~ClipRenderer() = default;
    // Frames of preparatory work left before the first frame can be rendered; 0 when ready.
    virtual int64_t preparationLeft() const { return 0; }
    // Does up to `frames` frames of that work.
    virtual void prepare(int64_t frames) {}
    // Writes the next `frames` frames (interleaved, the clip's channel count) to out; finishes any
    // preparation first.
    virtual void render(float* out, int64_t frames) = 0;
};

// Makes a renderer that starts at a clip's first frame: one for every playback of a streamed clip.
using ClipRendererFactory = std::function<std::unique_ptr<ClipRenderer>()>;

}  // namespace bl
