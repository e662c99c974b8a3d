// Left and right swipes for the room view, bound in assets: "onSwipeLeft" and "onSwipeRight" call their
// methods with the finger as the event value.
#pragma once

#include <string_view>

#include "engine/input/SwipeListener.h"
#include "engine/scene/Binding.h"

namespace bl {

class SwipeDetector : public Cloneable<SwipeDetector, SwipeListener> {
public:
    std::string_view typeName() const override { return "SwipeDetector"; }
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    BindingList onSwipeLeft;
    BindingList onSwipeRight;

protected:
    void swiped(const Finger& finger, const Swipe& swipe) override;
};

}  // namespace bl
