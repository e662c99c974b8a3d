// A light on a puzzle (a keypad key, a code star, a route lamp): its own shape glows in its lit colour
// and goes back to its dark colour when switched off.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
class Node;

class PuzzleLamp : public Cloneable<PuzzleLamp> {
public:
    std::string_view typeName() const override { return "PuzzleLamp"; }
    // "onColor", "offColor"; "lit" for the state the asset shows.
    void readFields(FieldReader& reader);

    void SetLit(bool lit);
    bool IsLit() const { return lit_; }

    // The lamp on node, if it carries one; does nothing for a node without a lamp.
    static void SetLit(Node* node, bool lit);
    static bool IsLit(const Node* node);

    glm::vec4 onColor{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 offColor{0.25f, 0.25f, 0.25f, 1.0f};

private:
    bool lit_ = false;
};

}  // namespace bl
