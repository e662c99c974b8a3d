// Produces a clip's samples in order, a piece at a time, for clips that are too long to render at once.
// Some renderers need work before their first frame (warming up effects); it can be done in pieces too.
#pragma once

#include <cstdint>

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

}  // namespace bl
