#include "game/rooms/RoomReactions.h"

#include <utility>

#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomViewController.h"

namespace bl {

TapReaction sayRoomText(std::string key) {
    return [key = std::move(key)](RoomRoot& room, const RoomTap& tap) {
        room.ShowRoomMessage(key.empty() ? tap.key : std::string_view(key), tap.object);
    };
}

TapReaction toggleBool(std::string boolName) {
    return [boolName = std::move(boolName)](RoomRoot& room, const RoomTap&) { room.SwitchAnimationBool(boolName); };
}

TapReaction playState(std::string stateName, bool withAnimationState) {
    return [stateName = std::move(stateName), withAnimationState](RoomRoot& room, const RoomTap&) {
        room.PlayAnimation(stateName, false);
        if (withAnimationState) RoomRoot::PushAnimationState();
    };
}

TapReaction takeIt(std::string gateTrigger) {
    return [gateTrigger = std::move(gateTrigger)](RoomRoot& room, const RoomTap& tap) {
        room.TakeItemToInventory(tap.object, gateTrigger);
    };
}

TapReaction zoomInto(float zoomFactor, int xRotation, int yRotation, bool showBackButton, bool showArrowButton) {
    return [=](RoomRoot&, const RoomTap& tap) {
        RoomViewController* view = RoomViewController::Instance();
        if (!view) return;
        RoomZoomProperties zoom;
        zoom.zoomObject = tap.object;
        zoom.zoomFactor = zoomFactor;
        zoom.xRotation = static_cast<ROOM_ZOOM_X_OFFSET>(xRotation);
        zoom.yRotation = static_cast<ROOM_ZOOM_Y_OFFSET>(yRotation);
        zoom.showBackButton = showBackButton;
        zoom.showArrowButton = showArrowButton;
        view->ZoomArea(zoom);
    };
}

TapReaction onlyInView(ROOM_ROTATE_POSITIONS view, TapReaction reaction) {
    return [view, reaction = std::move(reaction)](RoomRoot& room, const RoomTap& tap) {
        if (room.CheckRoomRotation(view) && reaction) reaction(room, tap);
    };
}

CompletionReaction setTriggerOn(std::string trigger) {
    return [trigger = std::move(trigger)](RoomRoot& room, const AnimationEnd&) { room.setLogicVar(trigger, true); };
}

}  // namespace bl
