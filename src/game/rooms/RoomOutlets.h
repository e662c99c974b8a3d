// What the room base and the room view ask of the other controllers: floating messages, sounds and the
// in-game controls. Each call does nothing while that controller is not in the scene.
#pragma once

#include <string>

#include "game/audio/AudioList.h"

namespace bl {

class Node;

namespace RoomOutlets {

void playSound(AudioList id, float volumeScale = 1.0f);
// A speech board at target (none: no target), replacing the previous one; liveTime 0 is the default.
void showMessage(const std::string& text, Node* target, float liveTime = 0.0f);

void showBackButton();
void hideBackButton();
void showArrowButtons(float delay);
void hideArrowButtons(float delay);
void showRoomName(const std::string& text);
void hideRoomName();

}  // namespace RoomOutlets
}  // namespace bl
