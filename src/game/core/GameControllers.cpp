/*
 * Forwards each call to the method of the same name on a controller singleton, and does nothing
 * when Instance() gives null. The singleton is looked up afresh on each call and no pointer is
 * kept here, so a controller may come or go between calls. The caller is not told that a call was
 * skipped.
 */
#include "game/core/GameControllers.h"

#include "game/audio/AudioManager.h"
#include "game/inventory/InventoryController.h"
#include "game/rooms/RoomViewController.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/messages/MessageConsroller.h"

namespace bl {

void GameControllers::PlayMusic(AudioList music) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(music);
}

void GameControllers::ClearInventory() {
    if (InventoryController* inventory = InventoryController::Instance()) inventory->ClearInventory();
}

void GameControllers::ChangeRoom(std::string_view roomName, ROOM_ROTATE_POSITIONS rotatePosition) {
    if (RoomViewController* view = RoomViewController::Instance()) view->ChangeRoom(roomName, rotatePosition);
}

void GameControllers::ZoomToDefault() {
    if (RoomViewController* view = RoomViewController::Instance()) view->ZoomToDefault();
}

void GameControllers::RemoveAllMessage() {
    if (MessageConsroller* messages = MessageConsroller::Instance()) messages->RemoveAllMessage();
}

// Without a menu the question is dropped together with its content.
void GameControllers::ShowQuestion(QuestionContent content) {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowQuestion(std::move(content));
}

}  // namespace bl
