// The storage's heap of numbered boxes: they go strictly in order, 1 to 85; a tap on any other box puts
// the most recently removed one back.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One box of the heap: its number.
class SBoxesPuzzlePart : public Cloneable<SBoxesPuzzlePart> {
public:
    std::string_view typeName() const override { return "SBoxesPuzzlePart"; }
    // "BoxId": 1 … 85.
    void readFields(FieldReader& reader);

    int BoxId = 0;
    // The box's scale in the heap, kept when it flies away so that it comes back as it was.
    glm::vec3 restScale{1.0f};
    bool restScaleKept = false;
};

class SBoxesPuzzleLogic : public Cloneable<SBoxesPuzzleLogic, PuzzleRoot> {
public:
    static constexpr int BOXES_COUNT = 85;

    std::string_view typeName() const override { return "SBoxesPuzzleLogic"; }
    void readFields(FieldReader&) {}

    // True exactly when this tap removed the last box.
    bool TapOnBox(Node* box);
    int CurrentStep() const { return currentBoxNum; }

    int currentBoxNum = 0;
    std::vector<Handle<Node>> boxesHistory;  // removed boxes, most recent last

private:
    void removeBox(Node* box, SBoxesPuzzlePart& part);
    void putBack(Node* box, SBoxesPuzzlePart& part);
};

}  // namespace bl
