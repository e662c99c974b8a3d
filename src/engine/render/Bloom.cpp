/*
 * Loads the bloom effect's on/off switch and its two settings from asset fields.
 */
#include "engine/render/Bloom.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void Bloom::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    reader.read("intensity", intensity);
    reader.read("threshold", threshold);
}

}  // namespace bl
