// The game properties every room object carries in its name ("i_C__Chair": an item, in the middle,
// short name "Chair"), plus whether the script wants it shown and whether it is an inventory copy.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class RoomProperties : public Cloneable<RoomProperties> {
public:
    static constexpr int STAF_POS = 0;
    static constexpr int SIDE_POS = 2;
    static constexpr int NAME_POS = 5;

    static constexpr const char* WALL_STAF = "w";
    static constexpr const char* ITEM_STAF = "i";
    static constexpr const char* PLACE_STAF = "p";

    static constexpr const char* STATE_CENTRAL = "C_";
    static constexpr const char* STATE_FRONT = "F_";
    static constexpr const char* STATE_BACK = "B_";
    static constexpr const char* STATE_LEFT = "L_";
    static constexpr const char* STATE_RIGHT = "R_";
    static constexpr const char* STATE_FRONT_LEFT = "FL";
    static constexpr const char* STATE_FRONT_RIGHT = "FR";
    static constexpr const char* STATE_BACK_LEFT = "BL";
    static constexpr const char* STATE_BACK_RIGHT = "BR";

    std::string_view typeName() const override { return "RoomProperties"; }
    // "Name", "Staf", "Side", "Enable", "InInventory" (item assets may carry their own record).
    void readFields(FieldReader& reader);

    // Fills Name, Staf and Side from an object name; Enable and InInventory are left as they are.
    void parseNameProperties(std::string_view value);

    std::string Name;
    std::string Staf;
    std::string Side;
    bool Enable = true;
    bool InInventory = false;
};

enum class ROOM_ROTATE_POSITIONS : int32_t { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };

const char* rotatePositionName(ROOM_ROTATE_POSITIONS position);
// "FRONT", "RIGHT", "BACK" or "LEFT" into position; false for anything else.
bool rotatePositionFromName(std::string_view name, ROOM_ROTATE_POSITIONS& position);

}  // namespace bl
