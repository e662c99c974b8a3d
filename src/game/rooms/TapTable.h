// A room script's tap rules as a table: the first key that the tapped name contains decides.
//
//   static const TapTable<WorkshopRoomLogic> taps{
//       {"i_C__LockersDoor2", toggleBool("TableDoor1State")},
//       {"i_B__GoldCup", [](WorkshopRoomLogic&, const RoomTap&) { ... }, TapRow::SearchOn},
//       {"i_B__TakeBoltCutter", takeIt()},
//   };
//   taps.run(*this, selectItem, itemName);
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/rooms/NameKeys.h"

namespace bl {

class Node;

// What a tap row gets: the tapped object, its full name and the key that matched.
struct RoomTap {
    Node* object = nullptr;
    const std::string& name;
    std::string_view key;
};

namespace TapRow {
// A row that reacts and lets the search go on to later keys (by default the first match ends it).
enum class Search { Decides, SearchOn };
inline constexpr Search SearchOn = Search::SearchOn;
}  // namespace TapRow

template <class Room>
class TapTable {
public:
    using Reaction = std::function<void(Room&, const RoomTap&)>;
    struct Row {
        std::string key;
        Reaction reaction;
        TapRow::Search search = TapRow::Search::Decides;
    };

    TapTable(std::initializer_list<Row> rows) : rows_(rows) {}

    // Runs the rows whose keys the name contains, in order, up to the first that decides; false when
    // no key matched.
    bool run(Room& room, Node* object, const std::string& name) const {
        bool matched = false;
        for (const Row& row : rows_) {
            if (!nameHasKey(name, row.key)) continue;
            matched = true;
            if (row.reaction) row.reaction(room, RoomTap{object, name, row.key});
            if (row.search == TapRow::Search::Decides) break;
        }
        return matched;
    }

    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace bl
