// The base of a room script made of tables. The room supplies three static tables (taps, completions,
// visibility) and optional hooks; the base names the room after its script, brings in the backdrop,
// applies the visibility table on entry and runs the tables on taps and animation ends:
//
//   class CourtyardRoomLogic : public TableRoom<CourtyardRoomLogic> {
//   public:
//       std::string_view typeName() const override { return "CourtyardRoomLogic"; }
//       static const TapTable<CourtyardRoomLogic>& taps();
//       static const CompletionTable<CourtyardRoomLogic>& completions();
//       static const VisibilityRules& visibility();
//       void enterRoom() override;  // what entry does beyond the visibility table
//   };
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/rooms/CompletionTable.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomTableNames.h"
#include "game/rooms/TapTable.h"
#include "game/rooms/VisibilityRules.h"

namespace bl {

class Node;

// The parts of a table room that do not depend on the room's type.
class TableRoomBase : public RoomRoot {
public:
    // Entry steps after the visibility table; empty here.
    virtual void enterRoom() {}

    // An object of the room that the room base gave its properties.
    static bool isRoomObject(const Node* object);
    // "CourtyardRoomLogic" → "CourtyardRoom".
    static std::string roomNameOf(std::string_view scriptTypeName);

protected:
    void AfterAwake() override;
    // The backdrop change after the room's delay, then the room's own visibility and entry.
    void StartRoom() override;
    virtual void applyVisibility() = 0;
};

template <class Room>
class TableRoom : public Cloneable<Room, TableRoomBase> {
public:
    void selectUpAction(Node* selectItem, const std::string& itemName) override {
        if (!TableRoomBase::isRoomObject(selectItem)) return;
        Room::taps().run(self(), selectItem, itemName);
    }
    void animationComplete(const std::string& animationName) override {
        Room::completions().run(self(), animationName);
    }

    static RoomTableNames tableNames() {
        RoomTableNames names;
        for (const auto& row : Room::taps().rows()) names.tapKeys.push_back(row.key);
        for (const auto& row : Room::completions().rows()) names.completionKeys.push_back(row.key);
        for (const auto& rule : Room::visibility().rules())
            names.visibilityNames.insert(names.visibilityNames.end(), rule.objectNames.begin(), rule.objectNames.end());
        return names;
    }

protected:
    void applyVisibility() override { Room::visibility().apply(self()); }

private:
    Room& self() { return static_cast<Room&>(*this); }
};

}  // namespace bl
