// The inventory's calls into the audio manager, the floating messages, the room view and room scripts.
#include "game/inventory/InventoryOutlets.h"

#include "engine/scene/Node.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomViewController.h"
#include "game/ui/messages/MessageConsroller.h"

namespace bl::InventoryOutlets {

namespace {
// Looks up the controller afresh on each call and forwards to it, so no pointer is kept here that
// could outlive a scene. The two reports reach a room script only if it sits on the very node
// passed in, as parents further up are not searched.
RoomRoot* roomScriptOn(Node* parent) { return parent ? parent->getComponent<RoomRoot>() : nullptr; }
}  // namespace

void playSound(AudioList id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(id, 1.0f);
}

void showMessage(const std::string& text) {
    if (MessageConsroller* messages = MessageConsroller::Instance()) messages->CreateMessage(text, nullptr, 0.0f, true);
}

void removeAllMessages() {
    if (MessageConsroller* messages = MessageConsroller::Instance()) messages->RemoveAllMessage();
}

float roomScale() {
    RoomViewController* view = RoomViewController::Instance();
    // The close-up size is divided by this factor, so 1 leaves it unchanged.
    return view ? view->GetRoomScale() : 1.0f;
}

bool roomIsTurning() {
    RoomViewController* view = RoomViewController::Instance();
    // Without a view the answer is false, so ShadeController::SetItem is not held up.
    return view && view->IsRotating();
}

void reportBackToRoom(Node* parent, const std::string& itemName) {
    if (RoomRoot* room = roomScriptOn(parent)) room->OnShadeBackItemToRoom(itemName);
}

void reportTapOnItem(Node* parent, const std::string& itemName) {
    if (RoomRoot* room = roomScriptOn(parent)) room->OnShadeTapOnItem(itemName);
}

}  // namespace bl::InventoryOutlets
