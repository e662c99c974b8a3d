// Vertical layout settings as assets write them.
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/FieldReader.h"

namespace bl {

// Each key is spelt like its member, but assets know the key alone: a member can be renamed
// freely, while a changed key no longer matches existing assets.
void VerticalLayoutGroup::readFields(FieldReader& reader) {
    reader.read("spacing", spacing);
    reader.read("paddingLeft", paddingLeft);
    reader.read("paddingRight", paddingRight);
    reader.read("paddingTop", paddingTop);
    reader.read("paddingBottom", paddingBottom);
    reader.read("childControlWidth", childControlWidth);
    reader.read("childControlHeight", childControlHeight);
}

}  // namespace bl
