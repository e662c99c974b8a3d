// Room 103's room script: the book shelf and its secret place, the furniture, the computer, the things
// for the barman and the way back to the porch.
#include "game/rooms/scripts/ApartmentRoomLogic.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/puzzles/ABookPuzzleLogic.h"
#include "game/puzzles/AFurniturePuzzleLogic.h"
#include "game/rooms/RoomReactions.h"

namespace bl {
namespace {

using Room = ApartmentRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

namespace T {
constexpr const char* Visited = RoomLogicKey::ROOM103_FIRST_VIZIT;
constexpr const char* BookIn = RoomLogicKey::BOOK_PUZZLE_BOOK_INSERT;
constexpr const char* BooksSolved = RoomLogicKey::BOOK_PUZZLE_SOLVED;
constexpr const char* FlashDriveIn = RoomLogicKey::FLASHDRIVE_INSERT;
// This script only reads this trigger and the next two; they keep a handed-over thing from
// reappearing once it has left the inventory.
constexpr const char* TankGiven = RoomLogicKey::TANK_GIVEN;
constexpr const char* TesterGiven = RoomLogicKey::TESTER_GIVEN;
constexpr const char* CocktailBookGiven = RoomLogicKey::CBOOK_GIVEN;
}  // namespace T

// This name contains "i_F__Book_", so a tap on it lands in tapBook like a tap on the other books
// and is told apart there.
constexpr const char* MISSING_BOOK = "i_F__Book_01";
constexpr const char* SECRET_PLACE = "p_F__SicretPlace";
constexpr float BOOKS_AD_DELAY = 0.5f;
constexpr int FULL = static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL);
constexpr int HALF = static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF);

// Neither test is enough alone: an item in the inventory is held but not yet given, and one
// already given is no longer held. Dropping the second test would put the item back in the room
// after it was used.
RoomCondition lying(const char* item, const char* given) { return !isHeld(item) && !isSet(given); }

// The cocktail book lies behind the furniture: it shows only once every piece is slid aside.
RoomCondition furnitureAside() {
    return RoomCondition([](const RoomRoot& room) {
        // The cast relies on the condition being applied to this room. A missing puzzle object
        // counts as "not aside", so the book stays hidden. The state is read at each evaluation,
        // which lets the condition sit in a table that is built once.
        const AFurniturePuzzleLogic* furniture = static_cast<const Room&>(room).furnirurePuzzleLogic.get();
        return furniture && furniture->AllMoved();
    });
}

// Answers in three stages: a solved shelf just gives a message, the gap for the missing book wants
// the item, and other taps go to the puzzle. Once the book is in, the gap falls through to
// SelectBook as well.
void tapBook(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::BooksSolved)) {
        room.ShowRoomMessage("BooksInOrder", tap.object);
        return;
    }
    ABookPuzzleLogic* shelf = room.bookPuzzleLogic.get();
    if (nameHasKey(tap.name, MISSING_BOOK) && !room.getLogicVar(T::BookIn)) {
        if (!room.CheckItemFitRoomText(tap.object, ResourcesModel::ROOM_BOOK_ITEM, MISSING_BOOK)) return;
        room.setLogicVar(T::BookIn, true);
        if (shelf) shelf->InsertGreenBook();
        return;
    }
    // A true result from SelectBook is taken as the shelf being solved; until then a tap ends here
    // with no trigger changed.
    if (!shelf || !shelf->SelectBook(tap.object)) return;
    room.PlayAnimation("OpenSicretPlace", false);
    // From here on a tap on a book gets the "BooksInOrder" message, and enterRoom opens the secret
    // place instead of shuffling the shelf.
    room.setLogicVar(T::BooksSolved, true);
    room.After(BOOKS_AD_DELAY, [&room] {
        if (GameModel::Instance().FreeToolPointsMax()) room.RequestInterstitial();
    });
}

void tapFurniture(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::CocktailBookGiven)) {  // the book is with the barman: the furniture stays put
        room.ShowRoomMessage("ICantMoveThis", tap.object);
        return;
    }
    AFurniturePuzzleLogic* furniture = room.furnirurePuzzleLogic.get();
    // The puzzle answers with the name of the animation bool to switch, or an empty string when
    // the piece can't move. A missing puzzle object is folded into the same empty answer.
    const std::string slide = furniture ? furniture->MoveFurniture(tap.object) : std::string();
    if (slide.empty()) {
        room.ShowRoomMessage("ICantMoveThis", tap.object);
        return;
    }
    room.SwitchAnimationBool(slide);
    // The table is applied again because its cocktail book row depends on AllMoved, which this
    // slide may just have changed. Without it the book would not appear when the last piece goes
    // aside.
    Room::visibility().apply(room);
}

// The drive's trigger is set before its animation starts; the screens themselves unlock from
// completions() when "FlashDriveInsert" ends.
void tapComputer(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::FlashDriveIn)) {
        room.ShowRoomMessage("SpectrumUnlocked", tap.object);
        return;
    }
    if (!room.CheckItemFitRoomText(tap.object, ResourcesModel::PC_SICRET_PLUGIN_ITEM, "i_C__Spectrum")) return;
    room.setLogicVar(T::FlashDriveIn, true);  // the drive is spent: a game closed meanwhile keeps it plugged in
    // The rule for this object reads FlashDriveIn, but the table isn't applied here, so the drive
    // is shown by hand.
    room.ShowByName("i_C__PCSicretPlugin");
    room.PlayHeld("FlashDriveInsert");
}

}  // namespace

const VisibilityRules& ApartmentRoomLogic::visibility() {
    // Built on the first call and shared afterwards. The rows hold conditions, not results, so one
    // table serves every later entry.
    static const VisibilityRules rules{
        {"i_C__TakeBarmenTank", lying(ResourcesModel::BARMEN_TANK_ITEM, T::TankGiven)},
        {"i_C__TakeBarmenTester", lying(ResourcesModel::BARMEN_TESTER_ITEM, T::TesterGiven)},
        {"i_C__TakeCocktailBook", lying(ResourcesModel::COCTAIL_BOOK_ITEM, T::CocktailBookGiven) && furnitureAside()},
        {"i_F__TakePCSicretPlugin", lying(ResourcesModel::PC_SICRET_PLUGIN_ITEM, T::FlashDriveIn)},
        {"i_C__PCSicretPlugin", isSet(T::FlashDriveIn)},
    };
    return rules;
}

const TapTable<Room>& ApartmentRoomLogic::taps() {
    // Keys match by containment and the first match ends the search, so a key that is part of
    // another must stand after the longer one if the two need different reactions.
    static const TapTable<Room> table{
        {"i_C__BestMobileGame", sayRoomText()},
        {"i_C__RoomFlower", sayRoomText()},
        {"i_C__Shredder", sayRoomText()},
        {"i_R__PictureSun", closeUp("i_R__PictureSun")},
        {"i_C__ArmchairRoomTop", toggleBool("RollChairState")},
        {"i_B__PictureSpace", [](Room& room, const RoomTap&) { room.PlaySound(AudioList::EliteTheme); }},
        {"p_C__LampStateTrigger", toggleBool("RoomLampState")},
        {"i_C__Spectrum", tapComputer},
        {"i_C__PCSicretPlugin", tapComputer},  // the drive in the computer answers as the computer does
        {"i_L__Room103PCmonitors",
         [](Room& room, const RoomTap& tap) {
             room.ShowRoomMessage(room.getLogicVar(T::FlashDriveIn) ? "SpectrumUnlocked" : "RoomPCLocked", tap.object);
         }},
        {"i_F__Book_", tapBook},
        {"i_C__RoomFurniture", tapFurniture},
        {"i_F__Room103Books",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 5.5f, FULL);
             // The secret place is hidden while the shelf is zoomed, which keeps it from taking
             // taps meant for the books; zoomBack shows it again.
             room.HideByName(SECRET_PLACE);
             room.hintFadeout(T::BooksSolved);
         }},
        {"i_L__Room103PCTable",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 3.5f, room.CheckRoomRotation(View::BACK) ? FULL : HALF);
             room.hintFadeout(T::FlashDriveIn);
         }},
        {SECRET_PLACE,
         [](Room& room, const RoomTap& tap) {
             // Before the shelf is solved a tap here does nothing, not even a message.
             if (room.getLogicVar(T::BooksSolved)) room.ZoomInto(tap.object, 6.5f, HALF);
         }},
        {"i_C__TakeBarmenTank", takeIt()},
        {"i_C__TakeBarmenTester", takeIt()},
        // The book lies behind the furniture: it is reached only with every piece slid aside.
        {"i_C__TakeCocktailBook",
         [](Room& room, const RoomTap& tap) {
             // Tests the same condition as the visibility row, so the tap and the picture can't
             // disagree about whether the book is reachable.
             if (furnitureAside()(room)) room.TakeItemToInventory(tap.object, "");
         }},
        {"i_F__TakePCSicretPlugin",
         [](Room& room, const RoomTap& tap) {
             // The drive's visibility row does not look at BooksSolved, so this check is what ties
             // taking it to the solved shelf.
             if (!room.getLogicVar(T::BooksSolved)) return;
             room.hintFadeout(T::FlashDriveIn);
             room.TakeItemToInventory(tap.object, "");
         }},
        {"i_C__DeveloperMessage",
         [](Room& room, const RoomTap& tap) {
             room.ShowCloseUp(tap.object, "i_C__DeveloperMessage");
             room.RequestInterstitial();
         }},
        {"i_R__PorchHCBFloorAtRoomMask", doorTo(ResourcesModel::LEVEL_PORCHBAR_ROOM, "", "OpenApartDoorToPorch")},
    };
    return table;
}

const CompletionTable<Room>& ApartmentRoomLogic::completions() {
    // Second half of tapComputer: the screens change after the drive has gone in. On later entries
    // enterRoom plays "PCScreensUnlock" directly.
    static const CompletionTable<Room> table{
        {"FlashDriveInsert", [](Room& room, const AnimationEnd&) { room.PlayAnimation("PCScreensUnlock", false); }},
    };
    return table;
}

void ApartmentRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    // The string is the field's name in the data, so its spelling has to stay as it is even where
    // it looks odd.
    reader.readComponent("bookPuzzleLogic", bookPuzzleLogic);
    reader.readComponent("furnirurePuzzleLogic", furnirurePuzzleLogic);
}

void ApartmentRoomLogic::remapReferences(const ReferenceMap& map) {
    map.remap(bookPuzzleLogic);
    map.remap(furnirurePuzzleLogic);
}

// Rebuilds the room from its triggers. An unsolved shelf is shuffled at each entry, so a
// half-sorted order is not kept, while the inserted book is, through BookIn.
void ApartmentRoomLogic::enterRoom() {
    setLogicVar(T::Visited, true);
    if (getLogicVar(T::BooksSolved))
        PlayAnimation("OpenSicretPlace", true);
    else if (ABookPuzzleLogic* shelf = bookPuzzleLogic.get())
        shelf->ShufflePuzzle();
    if (getLogicVar(T::FlashDriveIn)) PlayAnimation("PCScreensUnlock", true);
    // Runs whether or not the shelf is solved, so the book's look follows BookIn alone.
    ABookPuzzleLogic::SetBookDrawn(FindObjectByName(MISSING_BOOK), getLogicVar(T::BookIn));
}

void ApartmentRoomLogic::zoomBack(const std::string& itemName) {
    // Counterpart of the shelf's tap row, which hides the secret place; without this it would stay
    // hidden until something else showed it.
    if (nameHasKey(itemName, "i_F__Room103Books")) ShowByName(SECRET_PLACE);
}

}  // namespace bl
