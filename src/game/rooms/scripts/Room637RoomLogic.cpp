// Room 637's room script: the panel's keys and slot, the cells and their contents, as tables.
#include "game/rooms/scripts/Room637RoomLogic.h"

#include <array>

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "game/core/RoomLogicKey.h"
#include "game/localisation/Words.h"
#include "game/puzzles/R637RemoteControlPuzzleLogic.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/RoomZoomProperties.h"
#include "game/rooms/scripts/LiftRoomDoor.h"

namespace bl {
namespace {

using Room = Room637RoomLogic;

// Lets the player feed cards to a route puzzle and opens a wall cell for each artifact the puzzle
// reports. A tap on the slot reaches insertCard, which spends the selected card and records its
// trigger; when the insert animation ends, the completion table has the puzzle add steps.
// Artifacts come back through PuzzleCallback, whose logic variable then allows the cell's content
// to be taken. Cells, cards and the solved state all live in logic variables, so enterRoom can
// rebuild the room from them before it asks the puzzle to restore itself.
constexpr const char* SOLVED = RoomLogicKey::ROOM637_PUZZLE_SOLVED;
constexpr const char* GREEN_CARD_HINT = "ExtendCardGreenInsert";
// Multiplied by the cell number: with cells 1 and 3 open, their doors move 0.1 and 0.3 after
// entry.
constexpr float CELL_STAGGER = 0.1f;
constexpr float CARD_AD_DELAY = 0.4f;
constexpr float PANEL_ZOOM = 4.3f;

// One row ties together the names a card goes by: the item that selects the row, the animation,
// the object shown in the slot and the logic variable that records it. The animation also needs a
// key in completions(), or the card gives no steps until the room is entered again.
struct Card {
    const char* item;
    const char* insertAnimation;
    const char* slotObject;
    const char* trigger;
};
constexpr std::array<Card, 4> CARDS{{
    {"TakeExtendCardGreen", "InsertGreenECard", "i_C__ExtendCardGreen", "ExtendCardGreenInsert"},
    {"TakeExtendCardBlue", "InsertBlueECard", "i_C__ExtendCardBlue", "ExtendCardBlueInsert"},
    {"TakeExtendCardOrange", "InsertOrangeECard", "i_C__ExtendCardOrange", "ExtendCardOrangeInsert"},
    {"TakeExtendCardViolete", "InsertVioleteECard", "i_C__ExtendCardViolete", "ExtendCardVioleteInsert"},
}};

// PuzzleCallback spells this same name itself, so the two must change together.
std::string anomaly(int n) { return "AnomalyTaken" + std::to_string(n); }

// A cell's content is taken only once its cell is open (and, for the engine part, the room solved).
TapTable<Room>::Reaction takeFromCell(int cell, bool needsSolved = false) {
    // The values are captured by copy because the reaction stays in the static tap table long
    // after this call has returned.
    return [cell, needsSolved](Room& room, const RoomTap& tap) {
        if (!room.getLogicVar(anomaly(cell)) || (needsSolved && !room.getLogicVar(SOLVED))) return;
        room.TakeItemToInventory(tap.object, "");
    };
}

// A card in the slot (its trigger was set at the tap) gives its four steps once it has slid in.
void cardInserted(Room& room, const AnimationEnd&) {
    // A card inserted during this visit gets its steps here; on later visits enterRoom counts it
    // from its trigger.
    if (R637RemoteControlPuzzleLogic* puzzle = room.remoteControlPuzzleLogic.get()) puzzle->AddSteps();
}

}  // namespace

const VisibilityRules& Room::visibility() {
    // A card shows in its cell until it is held or inserted, then its copy shows in the slot. No
    // rule asks whether the cell is open; takeFromCell checks that at the tap.
    static const VisibilityRules rules{
        {"i_R__TakeExtendCardBlue", !isHeld("TakeExtendCardBlue") && !isSet("ExtendCardBlueInsert")},
        {"i_R__TakeExtendCardOrange", !isHeld("TakeExtendCardOrange") && !isSet("ExtendCardOrangeInsert")},
        {"i_R__TakeExtendCardViolete", !isHeld("TakeExtendCardViolete") && !isSet("ExtendCardVioleteInsert")},
        {"i_R__CarTimeEnginePart6", !isHeld("CarTimeEnginePart6") && !isSet(RoomLogicKey::TEPART_6_INSERT)},
        {"i_C__ExtendCardGreen", isSet("ExtendCardGreenInsert")},
        {"i_C__ExtendCardBlue", isSet("ExtendCardBlueInsert")},
        {"i_C__ExtendCardOrange", isSet("ExtendCardOrangeInsert")},
        {"i_C__ExtendCardViolete", isSet("ExtendCardVioleteInsert")},
    };
    return rules;
}

const TapTable<Room>& Room::taps() {
    static const TapTable<Room> table{
        {"i_C__ZX83Button",
         [](Room& room, const RoomTap& tap) {
             R637RemoteControlPuzzleLogic* puzzle = room.remoteControlPuzzleLogic.get();
             if (!puzzle) return;
             puzzle->OnButtonPress(tap.object);
             // The run is watched from the room's view.
             if (puzzle->IsCompileInProgress()) room.ZoomToDefault();
         }},
        {"i_C__ZX83ExtenderPlace", [](Room& room, const RoomTap& tap) { room.insertCard(tap.object); }},
        {"i_C__ScreenOffPlace", toggleBool("PanelStepScreenState")},
        {"i_R__CacheBox",
         [](Room& room, const RoomTap& tap) {
             // The last character is the cell number: a name ending in 3 gives 3. An empty name
             // gives 0 and a letter falls outside 1 to 4, so both end at the room message below.
             const int cell = tap.name.empty() ? 0 : tap.name.back() - '0';
             // An open cell's door only knocks against its frame: nothing is locked there any more.
             if (cell >= 1 && cell <= 4 && room.getLogicVar(anomaly(cell))) {
                 room.PlaySound(AudioList::ClickInGame);
                 return;
             }
             room.ShowRoomMessage("i_R__CacheBox", tap.object);
         }},
        {"i_C__ZX82DescriptionPlace", sayRoomText("i_C__ZX82Description")},
        {"p_B__ControlPanelPlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, PANEL_ZOOM, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL));
             // If the zoom did not happen, the screen must stay off, since only zoomBack switches
             // it off again.
             if (!room.IsZoomed()) return;
             room.SetAnimationBool("PanelScreenState", true);
             room.hintFadeout(GREEN_CARD_HINT);
         }},
        {"i_R__CarTimeEnginePart6", takeFromCell(4, true)},
        {"i_R__TakeExtendCardBlue", takeFromCell(1)},
        {"i_R__TakeExtendCardOrange", takeFromCell(2)},
        {"i_R__TakeExtendCardViolete", takeFromCell(3)},
        {"i_F__Room637LiftMack",
         [](Room& room, const RoomTap& tap) { leaveByLift(room, tap.object, "OpenRoom637LiftDoor"); }},
    };
    return table;
}

const CompletionTable<Room>& Room::completions() {
    static const CompletionTable<Room> table{
        {"InsertGreenECard", cardInserted},
        {"InsertBlueECard", cardInserted},
        {"InsertOrangeECard", cardInserted},
        {"InsertVioleteECard", cardInserted},
    };
    return table;
}

void Room::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("remoteControlPuzzleLogic", remoteControlPuzzleLogic);
}

void Room::remapReferences(const ReferenceMap& map) { map.remap(remoteControlPuzzleLogic); }

void Room::enterRoom() {
    hintFadeout(SOLVED);
    for (int n = 1; n <= 4; ++n)
        if (getLogicVar(anomaly(n)))
            After(n * CELL_STAGGER, [this, n] { PlayAnimation("OpenCacheBox" + std::to_string(n), true); });
    R637RemoteControlPuzzleLogic* puzzle = remoteControlPuzzleLogic.get();
    if (!puzzle) return;
    // Steps and callback are set up before RestorePuzzle, so the puzzle restores with its full
    // allowance: green and blue in the slot mean two AddSteps calls.
    for (const Card& card : CARDS)
        if (getLogicVar(card.trigger)) puzzle->AddSteps();
    puzzle->SetCallback([room = Handle<Room>(this)](int puzzleKey) {
        if (room) room->PuzzleCallback(puzzleKey);
    });
    puzzle->RestorePuzzle();
}

void Room::zoomBack(const std::string& itemName) {
    if (nameHasKey(itemName, "p_B__ControlPanelPlace")) SetAnimationBool("PanelScreenState", false);
}

void Room::PuzzleCallback(int puzzleKey) {
    const std::string n = std::to_string(puzzleKey);
    // The key is also the cell number: key 2 sets AnomalyTaken2 and plays OpenCacheBox2. Key 4
    // sets SOLVED as well, which the engine part's tap requires besides its own cell.
    setLogicVar("AnomalyTaken" + n, true);
    PlayAnimation("OpenCacheBox" + n, false);
    if (puzzleKey >= 4) setLogicVar(SOLVED, true);
}

void Room::insertCard(Node* slot) {
    const std::string selected = SelectedItem();
    // At most one row matches the selected item. If none does, an empty hand gets the slot's own
    // message and any other item the wrong-item words, with nothing spent.
    for (const Card& card : CARDS) {
        if (selected != card.item) continue;
        RemoveSelectedItem();
        setLogicVar(card.trigger, true);  // the card is spent: a game closed meanwhile keeps it in the slot
        ShowByName(card.slotObject);
        PlayHeld(card.insertAnimation);
        RequestInterstitial(CARD_AD_DELAY);
        return;
    }
    if (!selected.empty())
        ShowMessage(Words::local(Words::wrongItemWords), slot);
    else
        ShowRoomMessage("i_C__ZX83ExtenderPlace", slot);
}

}  // namespace bl
