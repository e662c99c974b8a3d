// The names a table room looks up (tap keys, completion keys, visibility names), kept per room script
// type so the content check can hold them against the room's asset and animator.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bl {

struct RoomTableNames {
    std::vector<std::string> tapKeys;
    std::vector<std::string> completionKeys;
    std::vector<std::string> visibilityNames;
};

// Room script type name → a function giving its table names (filled by RoomRoot::registerRoomScript).
using RoomTableNamesSource = RoomTableNames (*)();
const std::map<std::string, RoomTableNamesSource>& registeredRoomTables();

}  // namespace bl
