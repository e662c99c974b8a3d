// A room script's animation completions as a table: the first key the completed animation's name
// contains decides, and the row pops the game state afterwards unless it says KeepState. Names that
// match no row are ignored and pop nothing.
//
//   static const CompletionTable<WorkshopRoomLogic> completions{
//       {"OpenRedButtonBox", setTriggerOn("WorkshopRedButtonBoxOpen")},
//       {"PressRedButton", [](WorkshopRoomLogic& room, const AnimationEnd&) { ... }, CompletionRow::KeepState},
//   };
//   completions.run(*this, animationName);
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/rooms/NameKeys.h"

namespace bl {

// What a completion row gets: the animation's name as its clip reported it, and the key that matched.
struct AnimationEnd {
    const std::string& name;
    std::string_view key;
};

namespace CompletionRow {
enum class After { PopState, KeepState };
inline constexpr After PopState = After::PopState;
inline constexpr After KeepState = After::KeepState;
}  // namespace CompletionRow

// Pops the state a scripted animation pushed (kept out of line so this header stays light).
void popAnimationState();

template <class Room>
class CompletionTable {
public:
    using Reaction = std::function<void(Room&, const AnimationEnd&)>;
    struct Row {
        std::string key;
        Reaction reaction;
        CompletionRow::After after = CompletionRow::After::PopState;
    };

    CompletionTable(std::initializer_list<Row> rows) : rows_(rows) {}

    // False when no key matched.
    bool run(Room& room, const std::string& animationName) const {
        for (const Row& row : rows_) {
            if (!nameHasKey(animationName, row.key)) continue;
            if (row.reaction) row.reaction(room, AnimationEnd{animationName, row.key});
            if (row.after == CompletionRow::After::PopState) popAnimationState();
            return true;
        }
        return false;
    }

    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace bl
