#include "app/FramePhase.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomViewController.h"
#include "game/ui/MainMenuController.h"

namespace bl {

std::string currentFramePhase() {
    if (const MainMenuController* menu = MainMenuController::Instance())
        if (const RectTransform* top = menu->topPanel()) return "panel " + top->node()->name();
    const RoomViewController* view = RoomViewController::Instance();
    const Node* room = view ? view->GetRoom() : nullptr;
    if (!room) return "start";
    // While a turn is under way the whole room moves: its frames are a phase of their own.
    if (view->IsRotating()) return room->name() + "-turning";
    std::string phase = room->name() + "-" + rotatePositionName(view->GetRoomRotationPos());
    if (const Node* place = view->zoomPlace.get()) phase += "-" + place->name();
    return phase;
}

}  // namespace bl
