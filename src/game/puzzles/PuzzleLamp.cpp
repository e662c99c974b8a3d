/*
 * Keeps a lamp's lit flag and its shape's look in step through SetLit, which also works without a
 * shape. readFields only stores the flag and does not recolour the shape. The static forms treat a
 * node without a lamp as unlit.
 */
#include "game/puzzles/PuzzleLamp.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"

namespace bl {

void PuzzleLamp::readFields(FieldReader& reader) {
    reader.read("onColor", onColor);
    reader.read("offColor", offColor);
    reader.read("lit", lit_);
}

void PuzzleLamp::SetLit(bool lit) {
    lit_ = lit;
    if (Shape* shape = node() ? node()->getComponent<Shape>() : nullptr) {
        shape->color = lit ? onColor : offColor;
        shape->unlit = lit;
    }
}

void PuzzleLamp::SetLit(Node* node, bool lit) {
    if (PuzzleLamp* lamp = node ? node->getComponent<PuzzleLamp>() : nullptr) lamp->SetLit(lit);
}

bool PuzzleLamp::IsLit(const Node* node) {
    const PuzzleLamp* lamp = node ? node->getComponent<PuzzleLamp>() : nullptr;
    return lamp && lamp->IsLit();
}

}  // namespace bl
