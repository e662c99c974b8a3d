// A marker that item assets may carry; nothing reads it.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class ItemProperties : public Cloneable<ItemProperties> {
public:
    std::string_view typeName() const override { return "ItemProperties"; }
    void readFields(FieldReader&) {}
};

}  // namespace bl
