/*
 * Splits an object name into kind, side and short name by fixed character positions, and converts
 * the four view positions to and from their names.
 */
#include "game/rooms/RoomProperties.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void RoomProperties::parseNameProperties(std::string_view value) {
    // Object names are plain ASCII, so characters and UTF-16 code units are the same here.
    if (value.size() > 5 && value[4] == '_') {
        // "i_C__Chair" has '_' at index 4, so Staf is "i", Side is "C_" and Name is "Chair"; the
        // size test guarantees at least one character of Name.
        Name = std::string(value.substr(NAME_POS));
        Staf = std::string(value.substr(STAF_POS, 1));
        Side = std::string(value.substr(SIDE_POS, 2));
        return;
    }
    // Any other name is kept whole: "Door" gives Name "Door", Staf "x", Side "C_".
    Name = std::string(value);
    Staf = "x";
    Side = STATE_CENTRAL;
}

void RoomProperties::readFields(FieldReader& reader) {
    reader.read("Name", Name);
    reader.read("Staf", Staf);
    reader.read("Side", Side);
    reader.read("Enable", Enable);
    reader.read("InInventory", InInventory);
}

const char* rotatePositionName(ROOM_ROTATE_POSITIONS position) {
    switch (position) {
        case ROOM_ROTATE_POSITIONS::FRONT:
            return "FRONT";
        case ROOM_ROTATE_POSITIONS::RIGHT:
            return "RIGHT";
        case ROOM_ROTATE_POSITIONS::BACK:
            return "BACK";
        case ROOM_ROTATE_POSITIONS::LEFT:
            return "LEFT";
    }
    return "FRONT";
}

bool rotatePositionFromName(std::string_view name, ROOM_ROTATE_POSITIONS& position) {
    for (int i = 0; i < 4; ++i)
        if (name == rotatePositionName(static_cast<ROOM_ROTATE_POSITIONS>(i))) {
            // Written only on a match, so the caller's value survives a failed lookup.
            position = static_cast<ROOM_ROTATE_POSITIONS>(i);
            return true;
        }
    return false;
}

}  // namespace bl
