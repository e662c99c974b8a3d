/*
 * Drives a small room through three static tables: one shows or hides nodes, one maps taps to
 * reactions, one maps finished animations to their effects. A tap passes through selectUpAction
 * into the tap table, whose rows zoom, take items or call back into the room. Lasting changes are
 * kept as room triggers, which the visibility rules read again when the room starts. AfterAwake
 * has to run before StartRoom, because it builds the background name that StartRoom hands to the
 * delayed call.
 */
#include "game/rooms/testing/TestRoomLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/CompletionTable.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/RoomViewController.h"
#include "game/rooms/TapTable.h"
#include "game/rooms/VisibilityRules.h"

namespace bl {
namespace {

constexpr const char* CUPBOARD_OPEN = "WorkshopBlueBoxIsUnlocked";
constexpr const char* BOX_OPEN = "WorkshopRedButtonBoxOpen";
constexpr const char* STAR_GATE = "BasementIsFirstVizit";

const VisibilityRules& visibility() {
    // The key's row needs both conditions: once the cupboard is unlocked, the key stays hidden
    // even if the player no longer holds it.
    static const VisibilityRules rules{
        {"w_B__Cupboard", isSet(CUPBOARD_OPEN)},
        {"i_B__TakeBoxKey", !isHeld("TakeBoxKey")},
        {"i_F__Screwdrive", !isHeld("Screwdrive")},
        {"i_L__CrowbarTool", !isHeld("CrowbarTool")},
        {"i_B__TakeBoltCutter", !isHeld("TakeBoltCutter")},
        {"i_R__TakeValveStar", !isHeld("TakeValveStar")},
        {"i_FR_TakeEmptyFlask", !isHeld("TakeEmptyFlask")},
        {"i_FL_TakePolibiusCart", !isHeld("TakePolibiusCart")},
        {"i_BL_TakeWaterFlask", !isHeld("TakeWaterFlask")},
        {"i_BR_KeyFromBluebox", !isHeld("KeyFromBluebox") && !isSet(CUPBOARD_OPEN)},
        {"i_C__GateButtonDItem", !isHeld("GateButtonDItem")},
        {"i_F__TakeRoomBook", !isHeld("TakeRoomBook")},
        {"i_L__TakeCocktailBook", !isHeld("TakeCocktailBook")},
        {"i_C__BoxLid", !isSet(BOX_OPEN)},
    };
    return rules;
}

const TapTable<TestRoomLogic>& taps() {
    using P = ROOM_ROTATE_POSITIONS;
    static const TapTable<TestRoomLogic> table{
        {"p_F__FrontPlace", zoomInto(4, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF))},
        {"p_R__RightPlace", zoomInto(5, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL))},
        {"p_B__BackPlace", zoomInto(6, 0, static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP))},
        {"p_L__LeftPlace", zoomInto(4, 0, 0, true, true)},
        {"i_C__Table", zoomInto(4)},  // an "Item": the view refuses to zoom into it
        {"i_B__NeonSign", sayRoomText()},
        {"i_FR_Lamp", toggleBool("LampState")},
        {"i_C__Box",
         [](TestRoomLogic& room, const RoomTap&) {
             // An opened box ignores further taps. The trigger is not set here but by the
             // "OpenBox" completion row, so the box counts as open only after its animation ends.
             if (room.getLogicVar(BOX_OPEN)) return;
             room.PlayAnimation("OpenBox", false);
             RoomRoot::PushAnimationState();
         }},
        {"i_R__Lock", [](TestRoomLogic& room, const RoomTap& tap) { room.tryLock(tap.object); }},
        {"Door", [](TestRoomLogic& room, const RoomTap& tap) { room.walkThrough(tap.object); }},
        {"i_R__TakeValveStar", takeIt(STAR_GATE)},
        {"i_R__Clock", onlyInView(P::RIGHT, sayRoomText("i_R__WallClock"))},
        {"Take", takeIt()},
        {"Screwdrive", takeIt()},
        {"CrowbarTool", takeIt()},
        {"KeyFromBluebox", takeIt()},
        {"GateButtonDItem", takeIt()},
    };
    return table;
}

const CompletionTable<TestRoomLogic>& completionRows() {
    static const CompletionTable<TestRoomLogic> table{
        {"OpenBox",
         [](TestRoomLogic& room, const AnimationEnd&) {
             // The trigger keeps the lid hidden on later starts, while the direct call hides it
             // now, since the rules are applied only in StartRoom.
             room.setLogicVar(BOX_OPEN, true);
             room.SetEnableByName("i_C__BoxLid", false);
         }},
    };
    return table;
}

}  // namespace

void TestRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.read("doorTarget", doorTarget);
}

void TestRoomLogic::AfterAwake() {
    roomName = node()->name();
    backgroungName = roomName + ResourcesModel::BACKS_POSTFIX;
}

void TestRoomLogic::StartRoom() {
    // The callback owns a copy of the background name and looks the controller up when it fires,
    // so a controller that is gone by then is skipped. The visibility rules do not wait for this
    // delay.
    Engine::current().tweens().delayedCall(
        changeBackDelay,
        [back = backgroungName] {
            if (BackgroundController* backgrounds = BackgroundController::Instance())
                backgrounds->ChangeRoomBackground(back);
        },
        node());
    visibility().apply(*this);
}

void TestRoomLogic::selectUpAction(Node* selectItem, const std::string& itemName) {
    // Taps with no node, or on a node without RoomProperties, never reach the table.
    if (!selectItem || !selectItem->getComponent<RoomProperties>()) return;
    taps().run(*this, selectItem, itemName);
}

void TestRoomLogic::animationComplete(const std::string& animationName) {
    // The name is recorded before the table runs, so animations without a row are recorded too.
    completions.push_back(animationName);
    completionRows().run(*this, animationName);
}

void TestRoomLogic::zoomBack(const std::string& itemName) { zoomBacks.push_back(itemName); }

void TestRoomLogic::walkThrough(Node* door) {
    RoomViewController* view = RoomViewController::Instance();
    const RoomProperties* properties = door ? door->getComponent<RoomProperties>() : nullptr;
    // An empty doorTarget leaves the player in the room. The door's own Side is passed along with
    // the target.
    if (!view || !properties || doorTarget.empty()) return;
    view->ChangeRoom(doorTarget, properties->Side);
}

void TestRoomLogic::tryLock(Node* lock) {
    if (getLogicVar(CUPBOARD_OPEN)) return;
    // Without a fitting key the method ends here, leaving the trigger unset and the cupboard
    // unchanged.
    if (!CheckItemFit(lock, "KeyFromBluebox", Words::local(Words::needKeyToDoorWords))) return;
    setLogicVar(CUPBOARD_OPEN, true);
    SetEnableByName("w_B__Cupboard", true);
}

void registerTestRoomComponents() {
    static bool registered = false;
    if (registered) return;
    // Repeated calls register the script only once.
    registered = true;
    RoomRoot::registerRoomScript<TestRoomLogic>();
}

}  // namespace bl
