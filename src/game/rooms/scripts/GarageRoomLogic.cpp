// The Garage's room script: its visibility, tap and completion tables, the car's repair and the end of the game.
#include "game/rooms/scripts/GarageRoomLogic.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Utf.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameState.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/puzzles/GKeyPuzzleLogic.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/RoomReactions.h"
#include "game/ui/GameUIController.h"

namespace bl {
namespace {

using Room = GarageRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

// The triggers this room reads and writes, named as the room's design names them.
namespace T {
constexpr const char* Visited = RoomLogicKey::GARAGE_FIRST_VIZIT;
constexpr const char* NozzleIn = RoomLogicKey::CAR_NOZZLE_INSERT;
constexpr const char* WheelIn = RoomLogicKey::CAR_WHEEL_INSERT;
constexpr const char* EngineIn = RoomLogicKey::CAR_TIME_TENGINE_INSERT;
constexpr const char* MazeSolved = RoomLogicKey::GARAGE_KEY_PUZZLE_SOLVED;
constexpr const char* DrawerOpen = RoomLogicKey::GARAGE_DRAWER_UNLOCKED;
constexpr const char* GameOver = RoomLogicKey::GAME_IS_OVER;
// The names from here on are literals, not RoomLogicKey constants. This script reads them without
// setting them: three hide an item already used, two are handed to takeIt.
constexpr const char* ValveTriangleIn = "BasementValveTriangleInsert";
constexpr const char* StorageDoorOpen = "PorchToStorageDoorUnlock";
constexpr const char* BookIn = "Room103BookInsert";
constexpr const char* Room103Visited = "Room103IsFirstVizit";
constexpr const char* BasementVisited = "BasementIsFirstVizit";
}  // namespace T

// One string serves both the tap row that starts the maze and the test in zoomBack that stops it.
// The spelling is part of the key.
constexpr const char* BOARD_PLACE = "p_F__KeyBoardPuzzlePlzce";
constexpr const char* END_TITLE_KEY = "Title";
constexpr const char* BACKDROP_END_TRIGGER = "isEndGame";

// The end, counted from the car's waking ("EndGameAnimationP1"): each step waits on the one before.
constexpr float BONNET_SHUTS = 0.5f;     // 0.5 s
constexpr float DOORS_SHUT = 0.2f;       // 0.7 s
constexpr float CAR_DRIVES_OUT = 1.0f;   // 1.7 s
constexpr float BACKDROP_OPENS = 4.2f;   // 5.9 s
// Not a link of the chain above: carIsAwake starts it as a separate timer, so it runs out between
// the doors shutting at 0.7 s and the car leaving at 1.7 s.
constexpr float END_STATE_AFTER = 1.0f;  // the EndGame state, 1 s after the waking

// The key for drawer 4, neither in the inventory nor used on the drawer yet.
RoomCondition boxKeyAround() { return !isHeld("TakeBoxKey") && !isSet(T::DrawerOpen); }
// The triangle valve still lies in the drawer; it shows once the drawer is unlocked.
RoomCondition valveInDrawer() { return !isHeld("TakeValveTriangle") && !isSet(T::ValveTriangleIn); }

GameUIController* controls() { return GameUIController::Instance(); }

// A car part goes in: its socket's text while the hand is empty, the shared text for a wrong item.
TapReaction mountCarPart(const char* mounted, const char* item, std::vector<const char*> shown, const char* state) {
    // The reaction sits in a static table and runs long after this function has returned, hence
    // the capture by value. Only the pointers are copied, so the names must outlive the table, as
    // literals do.
    return [=](RoomRoot& room, const RoomTap& tap) {
        if (room.getLogicVar(mounted)) return;
        if (!room.CheckItemFitRoomText(tap.object, item, tap.key)) return;
        for (const char* name : shown) room.ShowByName(name);
        // Set before the animation starts, because its completion row calls
        // checkCarRepairCompleted, which counts this part through its trigger. The state name has
        // to contain a completion key for that row to run.
        room.setLogicVar(mounted, true);
        room.PlayHeld(state);
    };
}

// The visibility rules repeat these four names: this list shows the engine as it goes in, the rule
// shows it on later entries, so the two have to stay equal.
const char* const ENGINE_PARTS[] = {"i_C__TakeCarTimeEngine", "i_C__CarEngineLamp1", "i_C__CarEngineLamp2",
                                    "i_C__CarEngineLamp3"};

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& GarageRoomLogic::visibility() {
    // Built once, on the first call, and shared by later visits; the rows hold conditions to be
    // evaluated against a room, not results. The box key shows the pattern: taking it hides it
    // because it is held, and once it is spent DrawerOpen keeps it hidden.
    static const VisibilityRules rules{
        {"i_F__TakeValveTriangle", valveInDrawer() && isSet(T::DrawerOpen)},
        {"i_F__TakeRoom102Card", !isHeld("TakeRoom102Card") && !isSet(T::StorageDoorOpen)},
        {"i_B__TakeRoomBook", !isHeld("TakeRoomBook") && !isSet(T::BookIn)},
        {"i_F__TakeBoxKey", boxKeyAround()},
        {{"i_C__CarJackPart1", "i_C__CarJackPart2"}, !isSet(T::WheelIn)},
        {"i_C__DeWheel_01", isSet(T::WheelIn)},
        {"i_C__CarNozzle", isSet(T::NozzleIn)},
        {{"i_C__TakeCarTimeEngine", "i_C__CarEngineLamp1", "i_C__CarEngineLamp2", "i_C__CarEngineLamp3"},
         isSet(T::EngineIn)},
        {"i_F__KeyBoardPuzzleSolved", isSet(T::MazeSolved) && boxKeyAround()},
        {"i_F__DrawerBoxKey", never()},
    };
    return rules;
}

void GarageRoomLogic::enterRoom() {
    setLogicVar(T::Visited, true);
    hintFadeout(T::GameOver);
    GKeyPuzzleLogic* maze = keyLogicPuzzle.get();
    if (!maze) return;
    if (getLogicVar(T::MazeSolved))
        maze->ShowSolvedBoard();
    else
        maze->ResetPuzzle();
}

// --- taps: the first key the tapped name contains decides

const TapTable<GarageRoomLogic>& GarageRoomLogic::taps() {
    // The table outlives the room, so handlers receive the room as an argument and none may be
    // captured here. Since the first matching key wins, a short key placed above a longer one that
    // contains it would take the longer one's taps.
    static const TapTable<Room> table{
        {"i_C__DoorLeft", toggleBool("DoorLeftState")},
        {"i_C__DoorRight", toggleBool("DoorRightState")},
        {"i_C__BonnetCover",
         [](Room& room, const RoomTap&) {
             // Its latch is at the nose: from the other side it only rattles.
             if (room.CheckRoomRotation(View::BACK) || room.CheckRoomRotation(View::LEFT))
                 room.SwitchAnimationBool("CarBonnetState");
             else
                 room.PlaySound(AudioList::ClickInGame);
         }},
        {"i_R__EngineInsertTriger",
         mountCarPart(T::EngineIn, "TakeCarTimeEngine", {std::begin(ENGINE_PARTS), std::end(ENGINE_PARTS)},
                      "CarTimeEngineInsert")},
        {"i_B__WheelInsertTriger",
         mountCarPart(T::WheelIn, "TakeDeloreanWheen", {"i_C__DeWheel_01"}, "CarWheelInsert")},
        {"i_L__NozzleInsertTriger", mountCarPart(T::NozzleIn, "TakeCarNozzle", {"i_C__CarNozzle"}, "CarNozzleInsert")},
        {"p_F__ToBarDoorTerminal", playState("OpenGarageDoorToBar")},
        {"i_F__Drawer1Shell", toggleBool("Drawer1State")},
        {"i_F__Drawer2Shell", toggleBool("Drawer2State")},
        {"i_F__Drawer3Shell", toggleBool("Drawer3State")},
        {"i_C__FuelCap", playState("CheckFuelTank")},
        {"i_F__Drawer4Shell",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::DrawerOpen)) {
                 room.SwitchAnimationBool("Drawer4State");
                 return;
             }
             if (!room.CheckItemFitRoomText(tap.object, "TakeBoxKey", "i_F__Drawer4Shell")) {
                 room.hintFadeout(T::DrawerOpen);
                 return;
             }
             room.setLogicVar(T::DrawerOpen, true);  // the key is spent: a game closed meanwhile keeps it open
             // A prop for the unlocking animation: its visibility rule is never(), it appears
             // here, and the UnlockDrawer4 completion hides it again.
             room.ShowByName("i_F__DrawerBoxKey");
             room.PlayHeld("UnlockDrawer4");
         }},
        {"i_C__CarSteeringWheel",
         [](Room& room, const RoomTap& tap) {
             if (room.carIsRepaired())
                 room.startEndSequence();
             else
                 room.ShowRoomMessage("i_C__CarSteeringWheel", tap.object);
         }},
        {"i_F__Notebook",
         [](Room& room, const RoomTap& tap) {
             room.ShowRoomMessage(room.getLogicVar(T::EngineIn) ? "i_F__Notebook2" : "i_F__Notebook1", tap.object);
         }},
        {"i_C__FuelJerrican", sayRoomText()},
        {"i_F__Drawer1In", sayRoomText("i_F__Drawer1")},
        {"i_B__Case", sayRoomText()},
        {"i_C__GarageLamp3", toggleBool("GarageLamp3State")},
        {"i_F__CarInsightPlace",
         [](Room& room, const RoomTap& tap) {
             room.TurnThenZoom(tap.object, room.CheckRoomRotation(View::LEFT), TurnDirection::Right,
                               [room = Handle<Room>(&room)](Node* place) {
                                   if (!room) return;
                                   // Asked inside the callback, so the offset follows the view the
                                   // zoom starts from, not the view at the moment of the tap.
                                   const int x = room->CheckRoomRotation(View::FRONT)
                                                     ? static_cast<int>(ROOM_ZOOM_X_OFFSET::NONE)
                                                     : static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF);
                                   room->ZoomInto(place, 5, x, static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_BOTTOM));
                               });
         }},
        // Once the wheel is on, the hub still lets the player look at it closely.
        {"p_B__WheelCarPlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 4.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF));
             if (!room.getLogicVar(T::WheelIn)) room.hintFadeout(T::WheelIn);
         }},
        {"p_L__CarBonnetPlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 4, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL),
                           static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
             room.hintFadeout(T::NozzleIn);
         }},
        {"p_R__CarEnginePlace", zoomInto(3.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL))},
        {BOARD_PLACE,
         [](Room& room, const RoomTap& tap) {
             // With the key held or spent, the board has nothing left to give and is not zoomed. A
             // solved maze whose key still lies there passes this test: the board is zoomed, the
             // maze stays inactive, and the key can be picked up.
             if (room.InventoryContains("TakeBoxKey") || room.getLogicVar(T::DrawerOpen)) {
                 room.ShowRoomMessage("KeyBoardDone", tap.object);
                 return;
             }
             room.ZoomInto(tap.object, 4, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL),
                           static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
             room.hintFadeout(T::MazeSolved);
             if (GKeyPuzzleLogic* maze = room.keyLogicPuzzle.get(); maze && !room.getLogicVar(T::MazeSolved))
                 maze->ActivatePuzzle();
         }},
        // The chest is zoomed from the front view; from the left-hand view the room turns there first.
        {"p_F__MetalToolBoxPlace",
         turnThenZoom(View::LEFT, TurnDirection::Right, 3.8f, 0, static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP))},
        {"i_B__TakeRoomBook", takeIt(T::Room103Visited)},
        {"i_F__TakeValveTriangle", takeIt(T::BasementVisited)},
        {"i_F__TakeRoom102Card", takeIt()},
        {"i_F__TakeBoxKey",
         [](Room& room, const RoomTap& tap) {
             // Locked in the maze, the key only rattles.
             if (!room.getLogicVar(T::MazeSolved)) {
                 room.PlaySound(AudioList::ClickInGame);
                 return;
             }
             room.TakeItemToInventory(tap.object, "");
             // The visibility rule would hide the solved board only at the next entry, so it is
             // hidden by hand here.
             room.HideByName("i_F__KeyBoardPuzzleSolved");
         }},
        {"i_C__DeveloperMessage",
         [](Room& room, const RoomTap& tap) {
             room.ShowCloseUp(tap.object, "i_C__DeveloperMessage");
             room.RequestInterstitial();
         }},
        {"i_F__BarFloorAtGarageMask", doorTo(ResourcesModel::LEVEL_HARDCODEBAR_ROOM, "", "OpenGarageDoorToBar")},
    };
    return table;
}

// Ends what the board's tap row began. The call is made even when that zoom did not activate the
// maze, as with a solved one, so DeactivatePuzzle has to cope with an idle puzzle.
void GarageRoomLogic::zoomBack(const std::string& itemName) {
    if (!nameHasKey(itemName, BOARD_PLACE)) return;
    if (GKeyPuzzleLogic* maze = keyLogicPuzzle.get()) maze->DeactivatePuzzle();
}

// --- animation completions: the first key the finished animation's name contains decides

const CompletionTable<GarageRoomLogic>& GarageRoomLogic::completions() {
    // The three part rows all end in checkCarRepairCompleted, which is what lets the parts go in
    // in any order: whichever animation ends last finds the three triggers set.
    static const CompletionTable<Room> table{
        {"CarTimeEngineInsert", [](Room& room, const AnimationEnd&) { room.checkCarRepairCompleted(); }},
        {"CarNozzleInsert", [](Room& room, const AnimationEnd&) { room.checkCarRepairCompleted(); }},
        {"CarWheelInsert",
         [](Room& room, const AnimationEnd&) {
             // The jack stays in view until the wheel's animation is over. WheelIn was set at the
             // tap, so on later entries the visibility rule hides both parts without this row.
             room.HideByName("i_C__CarJackPart1");
             room.HideByName("i_C__CarJackPart2");
             room.ZoomToDefault();
             room.checkCarRepairCompleted();
         }},
        {"UnlockDrawer4",
         [](Room& room, const AnimationEnd&) {
             room.HideByName("i_F__DrawerBoxKey");
             // valveInDrawer() builds the condition and the second parentheses evaluate it for
             // this room. The entry pass hid the valve while the drawer was locked, so it has to
             // be shown here.
             if (valveInDrawer()(room)) room.ShowByName("i_F__TakeValveTriangle");
         }},
        {"EndGameAnimationP1", [](Room& room, const AnimationEnd&) { room.carIsAwake(); }, CompletionRow::KeepState},
        {"EndGameRotateWheel", [](Room& room, const AnimationEnd&) { room.TrigAnimation("StartRotatewheel"); },
         CompletionRow::KeepState},
        {"EndGameAnimationP2",
         [](Room& room, const AnimationEnd&) {
             room.After(TITLES_AFTER_CAR_LEFT, [room = Handle<Room>(&room)] {
                 if (room) room->ShowNextTitle(1);
             });
         },
         CompletionRow::KeepState},
    };
    return table;
}

// --- the car and the end

void GarageRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("keyLogicPuzzle", keyLogicPuzzle);
}

void GarageRoomLogic::remapReferences(const ReferenceMap& map) { map.remap(keyLogicPuzzle); }

// Worked out from the three triggers on each call, so no separate flag can disagree with them.
bool GarageRoomLogic::carIsRepaired() const {
    return getLogicVar(T::NozzleIn) && getLogicVar(T::WheelIn) && getLogicVar(T::EngineIn);
}

void GarageRoomLogic::checkCarRepairCompleted() {
    if (carIsRepaired()) ShowMessage(Words::local("CarRepairCompletedWord", roomName), nullptr);
}

void GarageRoomLogic::startEndSequence() {
    setLogicVar(T::GameOver, true);
    // If PlayHeld returns false, the state flag, the controls and the music are left alone.
    // Otherwise this method returns while the car is still waking, and the EndGameAnimationP1
    // completion row goes on with carIsAwake.
    if (!PlayHeld("EndGameAnimation")) return;
    SetAnimationBool("EndGameState", true);
    if (GameUIController* ui = controls()) {
        ui->HideBackButton();
        ui->HideInventory();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AudioList::EndSynthTheme);
}

// Starts two independent timers and returns at once: a nested chain for the car and the backdrop,
// and a single one for the EndGame state. The titles hang on neither; they follow the completion
// of EndGameAnimationP2.
void GarageRoomLogic::carIsAwake() {
    ZoomToDefault();
    if (GameUIController* ui = controls()) {
        ui->HideArrowButtons(0.0f);
        ui->HideHintButton();
    }
    HideByName("TraceToBar");
    // Copied into the nested steps that touch the room. Each tests it again, because the room can
    // disappear during any wait; the chain then stops.
    const Handle<Room> self(this);
    After(BONNET_SHUTS, [self] {
        if (!self) return;
        self->SetAnimationBool("CarBonnetState", false);
        self->After(DOORS_SHUT, [self] {
            if (!self) return;
            self->SetAnimationBool("DoorLeftState", false);
            self->SetAnimationBool("DoorRightState", false);
            self->After(CAR_DRIVES_OUT, [self] {
                if (!self) return;
                self->TrigAnimation("EndAnimationP2");
                self->After(BACKDROP_OPENS, [] {
                    if (BackgroundController* backdrop = BackgroundController::Instance())
                        backdrop->TrigBackAnimation(BACKDROP_END_TRIGGER);
                });
            });
        });
    });
    // Nothing is captured because neither call needs a room. From the second title on,
    // showTitleInEndGame holds the titles back unless EndGame is the current state.
    After(END_STATE_AFTER, [] {
        PopState();
        GameState::SetCurrentState(GameStates::EndGame);
    });
}

void GarageRoomLogic::ShowNextTitle(int num) {
    // The size of the list decides which title is last, so it has to hold Title1 to TitleN without
    // gaps and nothing else. With an empty list title 1 already counts as last, which ends the
    // chain.
    const int count = static_cast<int>(Words::EndTitles_words.size());
    const std::string& text = Words::local(END_TITLE_KEY + std::to_string(num), Words::EndTitles_words);
    const bool last = num >= count;
    // Counted in UTF-16 units, not bytes, so a Cyrillic letter weighs as much as a Latin one. A
    // title of 20 characters stays 20 * 0.15 = 3 s, and the next is due at 3.3 s.
    const float lifeTime =
        last ? LAST_TITLE_SECONDS : static_cast<float>(utf16Length(text)) * TITLE_SECONDS_PER_CHARACTER;
    ShowMessage(text, nullptr, lifeTime);
    if (!last) showTitleInEndGame(num + 1, lifeTime + TITLE_GAP);
}

void GarageRoomLogic::showTitleInEndGame(int num, float delay) {
    // Polls the state: outside EndGame the same number is scheduled again every 0.3 s. If title 4
    // falls due while a menu is open, it appears within about 0.3 s of the menu closing, and no
    // title is skipped.
    After(delay, [self = Handle<Room>(this), num] {
        if (!self) return;
        // A menu opened over the titles holds them; they go on when it closes.
        if (GameState::CurrentState() == GameStates::EndGame)
            self->ShowNextTitle(num);
        else
            self->showTitleInEndGame(num, TITLE_GAP);
    });
}

}  // namespace bl
