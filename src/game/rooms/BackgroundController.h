// Shows the backdrop behind the current room and fires triggers on its animator.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class FieldReader;
class Node;

class BackgroundController : public Cloneable<BackgroundController, SingletonBehaviour<BackgroundController>> {
public:
    // An outgoing backdrop stays this long under the new one before it is destroyed.
    static constexpr float OLD_BACKGROUND_LIFETIME = 1.0f;

    std::string_view typeName() const override { return "BackgroundController"; }
    void readFields(FieldReader&) {}

    Handle<Node> currentBackground;

    // Replaces the backdrop by the asset "Backgrounds/" + name.
    void ChangeRoomBackground(std::string_view name);
    // The current room's backdrop.
    void ChangeRoomBackground();
    void TrigBackAnimation(std::string_view triggerName);
};

}  // namespace bl
