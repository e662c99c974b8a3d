// The interface of one frame, flattened in draw order: runs of screen quads (pictures and glyphs) and runs of 3D shapes
// placed under interface rectangles, each run with the scissor rectangle it is clipped to. A run of shapes is drawn in
// front of everything before it and under everything after it.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "platform/sdl/render/ScreenQuad.h"

namespace bl {

class Node;

// Pixels from the bottom left; an empty clip means "not clipped".
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct InterfaceRun {
    enum class Kind { Quads, Shapes };
    Kind kind = Kind::Quads;
    int first = 0;  // the first quad (four vertices each) or shape
    int count = 0;
    bool clipped = false;
    PixelRect clip;
};

struct InterfaceFrame {
    std::vector<ScreenVertex> vertices;
    std::vector<ShapeDraw> shapes;
    std::vector<InterfaceRun> runs;
    std::vector<const Node*> canvasRoots;  // the trees drawn here (the 3D pass leaves them out)
    // Runs of canvases with a negative sort order (the backdrop) come first and are drawn behind the room.
    size_t backgroundRuns = 0;
    // Room objects nearer than the interface plane are drawn after this many runs (all of them unless a canvas
    // names the child they show above).
    static constexpr size_t kAfterAllRuns = std::numeric_limits<size_t>::max();
    size_t nearObjectsRun = kAfterAllRuns;

    void clear() {
        backgroundRuns = 0;
        nearObjectsRun = kAfterAllRuns;
        vertices.clear();
        shapes.clear();
        runs.clear();
        canvasRoots.clear();
    }
    int quadCount() const { return static_cast<int>(vertices.size() / 4); }
    // Whether node lies in one of the canvas trees drawn here.
    bool covers(const Node* node) const;
};

}  // namespace bl
