// Where a platform puts what the fingers and keys did: the engine's input queue, or something that
// stands in front of it (the session recorder). Pixels have their origin at the bottom left, y up.
#pragma once

#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace bl {

class InputEvents {
public:
    virtual ~InputEvents() = default;
    virtual void pointerDown(int fingerId, glm::vec2 pixel) = 0;
    virtual void pointerMove(int fingerId, glm::vec2 pixel) = 0;
    virtual void pointerUp(int fingerId, glm::vec2 pixel) = 0;
    virtual void keyDown(Key key) = 0;
    virtual void keyUp(Key key) = 0;
};

}  // namespace bl
