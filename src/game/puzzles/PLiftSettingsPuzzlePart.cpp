/*
 * Loads the kind, position and weight that PLiftSettingsPuzzleLogic::ComputeValue reads from each
 * handle.
 */
#include "game/puzzles/PLiftSettingsPuzzlePart.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void PLiftSettingsPuzzlePart::readFields(FieldReader& reader) {
    reader.read("handleType", handleType);
    reader.read("curentRotation", curentRotation);
    reader.read("index", index);
}

}  // namespace bl
