/*
 * Each factory returns a closure that owns copies of its arguments and acts on the room and tap
 * passed in when it is called, so a table row can outlive the strings it was built from. The work
 * itself is done by RoomRoot methods, and their results, such as whether an item was taken or a
 * door opened, are dropped here.
 */
#include "game/rooms/RoomReactions.h"

#include <utility>

#include "game/rooms/RoomRoot.h"

namespace bl {

TapReaction sayRoomText(std::string key) {
    return [key = std::move(key)](RoomRoot& room, const RoomTap& tap) {
        room.ShowRoomMessage(key.empty() ? tap.key : std::string_view(key), tap.object);
    };
}

TapReaction toggleBool(std::string boolName) {
    return [boolName = std::move(boolName)](RoomRoot& room, const RoomTap&) { room.SwitchAnimationBool(boolName); };
}

TapReaction playState(std::string stateName) {
    return [stateName = std::move(stateName)](RoomRoot& room, const RoomTap&) { room.PlayAnimation(stateName, false); };
}

TapReaction playHeld(std::string stateName) {
    return [stateName = std::move(stateName)](RoomRoot& room, const RoomTap&) { room.PlayHeld(stateName); };
}

TapReaction takeIt(std::string gateTrigger) {
    return [gateTrigger = std::move(gateTrigger)](RoomRoot& room, const RoomTap& tap) {
        room.TakeItemToInventory(tap.object, gateTrigger);
    };
}

TapReaction zoomInto(float zoomFactor, int xRotation, int yRotation, bool showBackButton, bool showArrowButton) {
    return [=](RoomRoot& room, const RoomTap& tap) {
        room.ZoomInto(tap.object, zoomFactor, xRotation, yRotation, showBackButton, showArrowButton);
    };
}

TapReaction onlyInView(ROOM_ROTATE_POSITIONS view, TapReaction reaction) {
    return [view, reaction = std::move(reaction)](RoomRoot& room, const RoomTap& tap) {
        // The view is tested at the time of the tap, not when the row is built. An empty reaction
        // is skipped because calling an empty std::function throws.
        if (room.CheckRoomRotation(view) && reaction) reaction(room, tap);
    };
}

TapReaction closeUp(std::string caption) {
    return
        [caption = std::move(caption)](RoomRoot& room, const RoomTap& tap) { room.ShowCloseUp(tap.object, caption); };
}

TapReaction turnThenZoom(ROOM_ROTATE_POSITIONS wrongView, TurnDirection direction, float zoomFactor, int xRotation,
                         int yRotation) {
    return [=](RoomRoot& room, const RoomTap& tap) {
        // The comparison with wrongView becomes the turn-first flag, so a room already showing
        // another view zooms without turning.
        room.TurnThenZoom(tap.object, room.CheckRoomRotation(wrongView), direction,
                          [room = Handle<RoomRoot>(&room), zoomFactor, xRotation, yRotation](Node* place) {
                              // The zoom runs later from a delayed call, so the room is reached
                              // through a Handle and tested again in case it has been destroyed
                              // meanwhile.
                              if (RoomRoot* r = room.get()) r->ZoomInto(place, zoomFactor, xRotation, yRotation);
                          });
    };
}

TapReaction doorTo(std::string toRoom, std::string unlockTrigger, std::string doorAnimation) {
    return [=](RoomRoot& room, const RoomTap& tap) {
        room.GoThroughDoor(tap.object, toRoom, unlockTrigger, doorAnimation);
    };
}

CompletionReaction setTriggerOn(std::string trigger) {
    return [trigger = std::move(trigger)](RoomRoot& room, const AnimationEnd&) { room.setLogicVar(trigger, true); };
}

}  // namespace bl
