// Image fields as assets write them.
#include "engine/ui/Image.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void Image::readFields(FieldReader& reader) {
    reader.read("color", color);
    reader.read("sprite", sprite);
    reader.read("raycastTarget", raycastTarget);
}

}  // namespace bl
