// An interface component that can stop a tap: the interface raycast asks each one whether it blocks.
#pragma once

#include "engine/scene/Component.h"

namespace bl {

class RaycastTarget : public Component {
public:
    RaycastTarget() = default;
    RaycastTarget(const RaycastTarget& other) = default;

    // Whether this element, when it is under the finger, keeps the tap from what lies behind it.
    virtual bool blocksTaps() const { return enabled(); }
};

}  // namespace bl
