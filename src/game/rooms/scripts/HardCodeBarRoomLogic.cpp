// The Hard Code bar's room script: its visibility, tap and completion tables and the barman's quests.
#include "game/rooms/scripts/HardCodeBarRoomLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/puzzles/BBarBottlePuzzleLogic.h"
#include "game/puzzles/BSafePuzzleLogic.h"
#include "game/rooms/RoomReactions.h"

namespace bl {
namespace {

using Room = HardCodeBarRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

// The triggers this room reads and writes, named as the room's design names them.
namespace T {
// FirstQuest is set when the barman hands out his first quest, not when it is solved. SecondQuest
// is set once the first is solved, and AllQuestsSolved once the second is. This script does not
// clear them, so a later stage goes with the earlier ones still set.
constexpr const char* FirstQuest = RoomLogicKey::BARMEN_FIRST_QUEST;
constexpr const char* SecondQuest = RoomLogicKey::BARMEN_SECOND_QUEST;
constexpr const char* AllQuestsSolved = RoomLogicKey::BARMEN_ALL_QUESTS_SOLVED;
constexpr const char* SafeOpen = RoomLogicKey::SAFE_PUZZLE_SOLVED;
constexpr const char* BottlesRight = RoomLogicKey::BOTTLE_PUZZLE_SOLVED;
constexpr const char* GarageDoorOpen = RoomLogicKey::BAR_TO_GARAGE_DOOR_UNLOCK;
constexpr const char* EnginePart5In = RoomLogicKey::TEPART_5_INSERT;
constexpr const char* EnginePart3In = RoomLogicKey::TEPART_3_INSERT;
constexpr const char* GreenCardIn = RoomLogicKey::EXCARD_GREEN_INSERT;
constexpr const char* KeyLockerOpen = RoomLogicKey::BLUE_BOX_IS_UNLOCKED;
constexpr const char* CoinIn = RoomLogicKey::VMAYO_COIN_INSERT;
constexpr const char* Room103Open = RoomLogicKey::PORCH_TO_ROOM103_DOOR_UNLOCK;

// The digit '3' gives "BarDirtyCap3Given". The visibility rules spell the same six names out as
// literals, so both sides have to follow one pattern.
std::string glassGiven(char n) { return std::string("BarDirtyCap") + n + "Given"; }
}  // namespace T

// Has to stay a single digit: the quest loop turns each number into one character, and a glass's
// number is read from the last character of its item name.
constexpr int GLASSES = 6;
constexpr size_t STOOL_NUMBER_AT = 13;  // "i_C__BarStool" is 13 characters; the stool's number follows
constexpr float SAFE_DOOR_DELAY = 0.4f;
constexpr float GARAGE_AD_DELAY = 2.0f;
constexpr float HAND_OVER_DROP = 1.2f;
constexpr float HAND_OVER_TIME = 0.5f;
constexpr float GARAGE_TERMINAL_ZOOM = 5.0f;

// The barman's second quest: the three things he wants, and the trigger each sets.
struct QuestThing {
    const char* item;
    const char* given;
};
// Both loops of talkSecondQuest run over this table, so a row added here becomes one more thing
// the quest needs. The order of the rows does not matter.
constexpr QuestThing SECOND_QUEST[] = {
    {ResourcesModel::BARMEN_TANK_ITEM, RoomLogicKey::TANK_GIVEN},
    {ResourcesModel::BARMEN_TESTER_ITEM, RoomLogicKey::TESTER_GIVEN},
    {ResourcesModel::COCTAIL_BOOK_ITEM, RoomLogicKey::CBOOK_GIVEN},
};

GameModel& model() { return GameModel::Instance(); }

std::string roomText(const Room& room, std::string_view key) { return Words::local(key, room.roomName); }

// A reward the barman put on the counter goes into the inventory, unless it is full (then it waits there).
void takeUnlessFull(Room& room, Node* reward) {
    // A reward left behind is not lost: its own tap row can pick it up later, and its visibility
    // rule shows it again on the next entry while it is neither held nor used.
    if (!room.InventoryIsFull()) room.TakeItemToInventory(reward, "");
}

void talkSecondQuest(Room& room, Node* barman) {
    const std::string selected = room.SelectedItem();
    for (const QuestThing& thing : SECOND_QUEST) {
        if (selected != thing.item) continue;
        room.setLogicVar(thing.given, true);
        room.RemoveSelectedItem();
        bool all = true;
        // The thing just given already counts, since its trigger was set above. With the tank and
        // the tester handed over earlier, giving the book makes all three true and ends the quest.
        for (const QuestThing& other : SECOND_QUEST) all = all && room.getLogicVar(other.given);
        if (!all) {
            room.ShowRoomMessage("BarmenYesWord", barman);
            return;
        }
        // Set before the hand-over starts, so if the player leaves while the part is still moving,
        // the visibility rule puts it on the counter at the next entry.
        room.setLogicVar(T::AllQuestsSolved, true);
        room.ShowRoomMessage("BarmenSecondQuestSolvedWord", barman);
        room.handOver("i_C__CarTimeEnginePart5", [room = Handle<Room>(&room)](Node* part) {
            if (!room) return;
            takeUnlessFull(*room, part);
            room->hintFadeout(T::EnginePart3In);
        });
        return;
    }
    // Reached when the selected item is none of the three things. Once the card is held or its
    // door is open, only the second half of the quest text is repeated; a card still on the
    // counter is handed over again with the full text.
    if (room.InventoryContains(ResourcesModel::ROOM_103_CARD_ITEM) || room.getLogicVar(T::Room103Open)) {
        room.ShowRoomMessage("BarmenSecondQuestP2Word", barman);
        return;
    }
    room.handOver("i_C__TakeRoom103Card", [room = Handle<Room>(&room)](Node* card) {
        if (room) takeUnlessFull(*room, card);
    });
    room.ShowMessage(roomText(room, "BarmenSecondQuestP1Word") + " " + roomText(room, "BarmenSecondQuestP2Word"),
                     barman);
    room.hintFadeout(T::AllQuestsSolved);
}

void talkFirstQuest(Room& room, Node* barman) {
    if (!room.getLogicVar(T::FirstQuest)) {
        // Besides starting the quest, this trigger is the one the tap row for the dirty glasses
        // passes to takeIt. A first talk only explains the quest, whatever item is selected.
        room.setLogicVar(T::FirstQuest, true);
        room.ShowMessage(roomText(room, "BarmenFirstQuestP1Word") + " " + roomText(room, "BarmenFirstQuestP2Word"),
                         barman);
        room.hintFadeout(T::SecondQuest);
        return;
    }
    const std::string selected = room.SelectedItem();
    if (!nameHasKey(selected, "TakingCap")) {
        room.ShowRoomMessage("BarmenFirstQuestP2Word", barman);
        return;
    }
    // "TakingCap4" gives '4', which names both the trigger BarDirtyCap4Given and the clean glass
    // i_C__DecorCap4. back() needs a non-empty string, which the name check above ensures.
    const char n = selected.back();
    room.setLogicVar(T::glassGiven(n), true);
    room.RemoveSelectedItem();
    room.handOver(std::string("i_C__DecorCap") + n);
    bool all = true;
    for (int i = 1; i <= GLASSES; ++i) all = all && room.getLogicVar(T::glassGiven(static_cast<char>('0' + i)));
    if (!all) {
        room.ShowRoomMessage("BarmenYesWord", barman);
        return;
    }
    room.setLogicVar(T::SecondQuest, true);
    room.ShowRoomMessage("BarmenFirstQuestSolvedWord", barman);
}

void tapSafeCube(Room& room, const RoomTap& tap) {
    // The cubes sit on the door: once the safe is open, a tap on them swings the door like a tap on its plate.
    if (room.getLogicVar(T::SafeOpen)) {
        room.SwitchAnimationBool("SafeDoorState");
        return;
    }
    BSafePuzzleLogic* safe = room.safePuzzleLogic.get();
    // A true result means this turn solved the safe; any other tap just ends here. The trigger is
    // then set at once and only the door waits 0.4 s, so leaving in between does not undo the
    // solution.
    if (!safe || !safe->RotatePuzzlePart(tap.object)) return;
    room.setLogicVar(T::SafeOpen, true);
    room.After(SAFE_DOOR_DELAY, [room = Handle<Room>(&room)] {
        if (room) room->SwitchAnimationBool("SafeDoorState");
    });
}

void tapBottle(Room& room, const RoomTap& tap) {
    BBarBottlePuzzleLogic* shelf = room.bottlePuzzleLogic.get();
    if (!shelf) return;
    // Unlike the safe, this puzzle can be undone: turning one bottle away from the right pattern
    // clears the trigger and closes the vent. While the pattern was wrong and stays wrong, neither
    // branch runs.
    if (shelf->TurnBottle(tap.object)) {
        room.setLogicVar(T::BottlesRight, true);
        room.SetAnimationBool("VentGreedState", true);
    } else if (room.getLogicVar(T::BottlesRight)) {
        room.setLogicVar(T::BottlesRight, false);
        room.SetAnimationBool("VentGreedState", false);
    }
    // The vent's zoom place is there only while the vent is open (and not while the shelf's zoom covers it).
    if (!room.IsZoomed()) room.SetEnableByName("p_F__HideCardPlace", room.getLogicVar(T::BottlesRight));
}

void tapGarageDoor(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::GarageDoorOpen)) {
        // The order of the tests matters: the ad is considered only once GoThroughDoor has
        // returned true. The request is a static call with a 2 s delay, so it does not depend on
        // the room being left.
        if (room.GoThroughDoor(tap.object, ResourcesModel::LEVEL_GARAGE_ROOM, "", "OpenBarDoorToGarage") &&
            model().FreeToolPointsMax())
            RoomRoot::RequestInterstitialAfterLeaving(GARAGE_AD_DELAY);
        return;
    }
    // An item in hand makes a tap on the locked door count as using the terminal, which judges the
    // item. With an empty hand the door gives its locked answer instead.
    if (!room.SelectedItem().empty()) {
        room.useGarageTerminal(tap.object);
        return;
    }
    room.AnswerLockedDoor(tap.object, T::GarageDoorOpen);
}

// A take that waits for a trigger and says nothing before it.
TapReaction takeOnlyWhen(const char* trigger) {
    return [trigger](RoomRoot& room, const RoomTap& tap) {
        if (room.getLogicVar(trigger)) room.TakeItemToInventory(tap.object, "");
    };
}

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& HardCodeBarRoomLogic::visibility() {
    // Glass 2 shows how the paired rows work: the dirty one stands there until it is taken,
    // neither is shown while it is held, and the clean one appears once BarDirtyCap2Given is set.
    static const VisibilityRules rules{
        {{"TraceToGarage", "i_B__ToGarageDoorwayGreenLight"}, isSet(T::GarageDoorOpen)},
        {"i_C__TakeGarageCard", never()},
        {"p_F__HideCardPlace", never()},  // the vent opens only in this visit
        {"i_C__CarTimeEnginePart5",
         isSet(T::AllQuestsSolved) && !isHeld(ResourcesModel::CAR_TIME_ENGINE_P5_ITEM) && !isSet(T::EnginePart5In)},
        {"i_C__TakingCap1", !isSet("BarDirtyCap1Given") && !isHeld("TakingCap1")},
        {"i_C__TakingCap2", !isSet("BarDirtyCap2Given") && !isHeld("TakingCap2")},
        {"i_C__TakingCap3", !isSet("BarDirtyCap3Given") && !isHeld("TakingCap3")},
        {"i_C__TakingCap4", !isSet("BarDirtyCap4Given") && !isHeld("TakingCap4")},
        {"i_C__TakingCap5", !isSet("BarDirtyCap5Given") && !isHeld("TakingCap5")},
        {"i_C__TakingCap6", !isSet("BarDirtyCap6Given") && !isHeld("TakingCap6")},
        {"i_C__DecorCap1", isSet("BarDirtyCap1Given")},
        {"i_C__DecorCap2", isSet("BarDirtyCap2Given")},
        {"i_C__DecorCap3", isSet("BarDirtyCap3Given")},
        {"i_C__DecorCap4", isSet("BarDirtyCap4Given")},
        {"i_C__DecorCap5", isSet("BarDirtyCap5Given")},
        {"i_C__DecorCap6", isSet("BarDirtyCap6Given")},
        {"i_F__TakeExtendCardGreen", !isHeld(ResourcesModel::EXTEND_CARD_GREEN_ITEM) && !isSet(T::GreenCardIn)},
        {"i_C__KeyFromBluebox", !isHeld(ResourcesModel::KEY_FROM_BLUEBOX_ITEM) && !isSet(T::KeyLockerOpen)},
        {"i_C__TakeBarmenCoin", !isHeld(ResourcesModel::BARMEN_COIN_ITEM) && !isSet(T::CoinIn)},
        {"i_C__TakeRoom103Card",
         isSet(T::SecondQuest) && !isHeld(ResourcesModel::ROOM_103_CARD_ITEM) && !isSet(T::Room103Open)},
    };
    return rules;
}

void HardCodeBarRoomLogic::enterRoom() {
    setLogicVar(T::BottlesRight, false);  // the bottles stand as the asset has them again
    // An unsolved safe is shuffled anew on each entry. A solved one is left alone, since its
    // trigger alone decides that the door can swing.
    if (!getLogicVar(T::SafeOpen))
        if (BSafePuzzleLogic* safe = safePuzzleLogic.get()) safe->ShufflePuzzle();
}

// --- taps: the first key the tapped name contains decides

const TapTable<Room>& HardCodeBarRoomLogic::taps() {
    static const TapTable<Room> table{
        {"p_B__GarageDoorPlace", [](Room& room, const RoomTap& tap) { room.useGarageTerminal(tap.object); }},
        {"i_C__BarmenTrigger", [](Room& room, const RoomTap& tap) { room.talkToBarman(tap.object); }},
        {"i_C__BarSafeDoor",
         [](Room& room, const RoomTap&) {
             if (room.getLogicVar(T::SafeOpen)) {
                 room.SwitchAnimationBool("SafeDoorState");
                 return;
             }
             room.ShowRoomMessage("i_C__BarSafeDoor", room.FindObjectByName("i_C__BarSafe"));
             room.hintFadeout(T::SafeOpen);
         }},
        {"i_C__SafeCodeCube", tapSafeCube},
        {"p_R__ExitDoorPlace", sayRoomText()},
        {"i_F__BottlePlace", tapBottle},
        {"i_C__BarStool",
         [](Room& room, const RoomTap& tap) {
             // The size check guards the index. "i_C__BarStool2" has 14 characters, so index 13
             // holds '2' and the flag is BarStool2State; a name without a number is ignored. Only
             // one digit is read.
             if (tap.name.size() > STOOL_NUMBER_AT)
                 room.SwitchAnimationBool(std::string("BarStool") + tap.name[STOOL_NUMBER_AT] + "State");
         }},
        {"i_C__ClientPC", sayRoomText()},
        {"i_L__OnWallMonitor", sayRoomText()},
        {"i_C__VarpBarrelPlace", sayRoomText()},
        {"i_R__BarLogo", sayRoomText()},
        {"p_B__SafePlace", zoomInto(6.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF))},
        {"p_F__BarShelvingPlace",
         [](Room& room, const RoomTap& tap) {
             const bool left = room.CheckRoomRotation(View::LEFT);
             room.ZoomInto(tap.object, 2.5f, left ? static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF) : 0);
             // Hidden while the shelf is zoomed, and tapBottle leaves it alone during a zoom.
             // zoomBack brings it back afterwards if the bottles are right.
             room.HideByName("p_F__HideCardPlace");
         }},
        {"p_F__HideCardPlace",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::BottlesRight))
                 room.ZoomInto(tap.object, 5, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF));
         }},
        {"i_C__TakingCap", takeIt(T::FirstQuest)},
        {"i_F__TakeExtendCardGreen", takeOnlyWhen(T::BottlesRight)},
        {"i_C__CarTimeEnginePart5", takeIt()},
        {"i_C__KeyFromBluebox", takeOnlyWhen(T::SafeOpen)},
        {"i_C__TakeBarmenCoin", takeOnlyWhen(T::SafeOpen)},
        {"i_C__TakeRoom103Card", takeOnlyWhen(T::SecondQuest)},
        {"i_L__PorchHCBFloorAtBarMask", doorTo(ResourcesModel::LEVEL_PORCHBAR_ROOM, "", "OpenBarDoorToPorch")},
        {"i_B__GarageFloorAtBarMask", tapGarageDoor},
    };
    return table;
}

// --- animation completions

const CompletionTable<Room>& HardCodeBarRoomLogic::completions() {
    static const CompletionTable<Room> table{
        {"EnableCardGarageDoor",
         [](Room& room, const AnimationEnd&) {
             // Second half of useGarageTerminal: the card used as a prop goes, and the way to the
             // garage is shown by hand because the visibility rule acts only on entry. The door
             // opens after the zoom is reset.
             room.HideByName("i_C__TakeGarageCard");
             room.ShowByName("TraceToGarage");
             room.ZoomToDefault();
             room.PlayAnimation("OpenBarDoorToGarage", false);
         }},
    };
    return table;
}

void HardCodeBarRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("safePuzzleLogic", safePuzzleLogic);
    reader.readComponent("bottlePuzzleLogic", bottlePuzzleLogic);
}

void HardCodeBarRoomLogic::remapReferences(const ReferenceMap& map) {
    map.remap(safePuzzleLogic);
    map.remap(bottlePuzzleLogic);
}

void HardCodeBarRoomLogic::zoomBack(const std::string& itemName) {
    if (nameHasKey(itemName, "p_F__BarShelvingPlace"))
        SetEnableByName("p_F__HideCardPlace", getLogicVar(T::BottlesRight));
}

// The latest stage is tested first because the earlier triggers remain set: after both quests
// SecondQuest is still true, and testing it first would reopen the second quest.
void HardCodeBarRoomLogic::talkToBarman(Node* barman) {
    if (getLogicVar(T::AllQuestsSolved)) {
        ShowRoomMessage("BarmenAllQuestsSolvedWord", barman);
        return;
    }
    if (getLogicVar(T::SecondQuest))
        talkSecondQuest(*this, barman);
    else
        talkFirstQuest(*this, barman);
}

void HardCodeBarRoomLogic::useGarageTerminal(Node* target) {
    if (getLogicVar(T::GarageDoorOpen)) {
        PlayAnimation("OpenBarDoorToGarage", false);
        return;
    }
    // Without the garage card the player gets the text about needing a key, and the door stays
    // locked. This also covers an empty hand, since a tap on the terminal's place comes here
    // directly.
    if (!CheckItemFit(target, ResourcesModel::GARAGE_CARD_ITEM, Words::local(Words::needKeyToDoorWords))) {
        hintFadeout(T::GarageDoorOpen);
        return;
    }
    setLogicVar(T::GarageDoorOpen, true);  // the card is spent: a game closed meanwhile keeps the door unlocked
    ShowByName("i_C__TakeGarageCard");
    ShowByName("i_B__ToGarageDoorwayGreenLight");
    // Brings the terminal into view for the card animation; the completion row for
    // EnableCardGarageDoor zooms back out.
    ZoomInto(FindObjectByName("p_B__GarageDoorPlace"), GARAGE_TERMINAL_ZOOM, 0, 0, false);
    PlayHeld("EnableCardGarageDoor");
}

void HardCodeBarRoomLogic::handOver(std::string_view objectName, std::function<void(Node*)> done) {
    // If the object is not found, nothing moves and done is not called, so a reward is not taken
    // into the inventory.
    Node* object = FindObjectByName(objectName);
    if (!object) return;
    TweenSystem& tweens = Engine::current().tweens();
    // The rest pose is the asset's; a hand-over still running is finished first so it is not taken as rest.
    tweens.kill(object, true);
    SetEnableItem(object, true);
    // Both values are copied before the object is moved and shrunk, as they are the targets of the
    // tweens. With a rest height of 2.0 it starts at 3.2 with scale 0, then sinks to 2.0 while
    // growing to its own size in 0.5 s.
    const glm::vec3 rest = object->localPosition();
    const glm::vec3 size = object->localScale();
    object->setLocalPosition(rest + glm::vec3(0.0f, HAND_OVER_DROP, 0.0f));
    object->setLocalScale(glm::vec3(0.0f));
    tweens.moveLocal(object, rest, HAND_OVER_TIME).ease(Easing::InOutSine);
    // Both tweens last equally long, and done hangs on this one alone, so it runs once per
    // completed hand-over. It is skipped when no callback was given, as for the glasses, or when
    // the node is gone.
    tweens.scaleLocal(object, size, HAND_OVER_TIME)
        .ease(Easing::InOutSine)
        .onComplete([done = std::move(done), handle = Handle<Node>(object)] {
            if (done && handle) done(handle.get());
        });
}

}  // namespace bl
