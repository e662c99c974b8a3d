// The storage behind the porch bar's keycard door: a heap of 85 numbered boxes that must go strictly in
// order. Under it lie the first engine part and the square steam valve; once it is gone the cart, the open
// box, the machines and Room 588's lift code on the floor answer too.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class SBoxesPuzzleLogic;

class StorageRoomLogic : public TableRoom<StorageRoomLogic> {
public:
    std::string_view typeName() const override { return "StorageRoomLogic"; }
    // "boxesPuzzleLogic": the object carrying the heap's puzzle; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<SBoxesPuzzleLogic> boxesPuzzleLogic;

    static const TapTable<StorageRoomLogic>& taps();
    static const CompletionTable<StorageRoomLogic>& completions();
    static const VisibilityRules& visibility();

    // Turns the heap to face the view the player comes in with.
    void enterRoom() override;

    // The heap is gone: the room's other objects answer.
    bool HeapCleared() const;
    // Both things under the heap are gone (held, or mounted where they belong).
    bool ItemsUnderHeapGone() const;
};

}  // namespace bl
