/*
 * Loads the enabled flag and deselectOnFingerUp from the asset; selection state is not read.
 */
#include "engine/input/Selectable.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void Selectable::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    reader.read("deselectOnFingerUp", deselectOnFingerUp);
}

}  // namespace bl
