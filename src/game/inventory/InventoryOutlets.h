// What the inventory and the close-up view ask of the other controllers: sounds, floating messages, the
// room view and the room scripts. Each call does nothing while that controller is not in the scene.
#pragma once

#include <string>

#include "game/audio/AudioList.h"

namespace bl {

class Node;

namespace InventoryOutlets {

void playSound(AudioList id);
// A floating message with no target object and the default life time, replacing the previous one.
void showMessage(const std::string& text);
void removeAllMessages();
// The room's current zoom factor (1 when not zoomed or without a room view).
float roomScale();
// The room view is turning between two views.
bool roomIsTurning();
// The room script on parent, if parent is a room root: the shown object went back, or was tapped.
void reportBackToRoom(Node* parent, const std::string& itemName);
void reportTapOnItem(Node* parent, const std::string& itemName);

}  // namespace InventoryOutlets
}  // namespace bl
