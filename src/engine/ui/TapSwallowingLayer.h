// Marks an interface layer (a menu, an advertisement card) whose taps are its own: a finger that goes down
// or comes up over a blocking element inside it reports no tap to the scene's gesture listeners, so a
// tap on the layer's buttons never also counts as a tap on the room, a close-up or the inventory.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
class Node;

class TapSwallowingLayer : public Cloneable<TapSwallowingLayer> {
public:
    std::string_view typeName() const override { return "TapSwallowingLayer"; }
    void readFields(FieldReader&) {}

    // element or one of its parents carries an enabled layer mark.
    static bool holds(const Node* element);
};

}  // namespace bl
