/*
 * Loads a button's side, turning the names LEFT and RIGHT into PolubiusButtons values.
 */
#include "game/puzzles/PPolybiusGameButtons.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void PPolybiusGameButtons::readFields(FieldReader& reader) {
    reader.readEnum("buttonSide", buttonSide, {{"LEFT", PolubiusButtons::LEFT}, {"RIGHT", PolubiusButtons::RIGHT}});
}

}  // namespace bl
