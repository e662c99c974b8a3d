// Swipes in four directions for grid puzzles: delivers (±1, 0) or (0, ±1) (y up: a swipe up is (0, 1))
// to run-time listeners and to the asset binding "onSwipe". Enable and disable it to switch it on and off.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/input/SwipeListener.h"
#include "engine/scene/Binding.h"

namespace bl {

class FourWaySwipe : public Cloneable<FourWaySwipe, SwipeListener> {
public:
    std::string_view typeName() const override { return "FourWaySwipe"; }
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override { onSwipe.remap(map); }

    Event<glm::vec2> onSwiped;
    BindingList onSwipe;

protected:
    void swiped(const Finger& finger, const Swipe& swipe) override;
};

}  // namespace bl
