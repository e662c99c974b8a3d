/*
 * Loads the glitch effect's on/off switch and its three strengths from asset fields.
 */
#include "engine/render/Glitch.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void Glitch::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    reader.read("intensity", intensity);
    reader.read("flipIntensity", flipIntensity);
    reader.read("colorIntensity", colorIntensity);
}

}  // namespace bl
