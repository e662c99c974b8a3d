/*
 * Forwards room requests to the singleton controllers, looking each one up at the moment of the
 * call, so no pointer is kept here that could outlive its controller. The in-game control calls
 * share withControls, which makes the null test in one place.
 */
#include "game/rooms/RoomOutlets.h"

#include "engine/scene/Node.h"
#include "game/audio/AudioManager.h"
#include "game/ui/GameUIController.h"
#include "game/ui/messages/MessageConsroller.h"

namespace bl::RoomOutlets {
namespace {

// Runs call before returning and does not store it, which is why showRoomName can capture its text
// by reference.
template <class Call>
void withControls(Call call) {
    if (GameUIController* controls = GameUIController::Instance()) call(*controls);
}

}  // namespace

void playSound(AudioList id, float volumeScale) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(id, volumeScale);
}

void showMessage(const std::string& text, Node* target, float liveTime) {
    if (MessageConsroller* messages = MessageConsroller::Instance())
        messages->CreateMessage(text, target, liveTime, true);
}

void showBackButton() {
    withControls([](GameUIController& c) { c.ShowBackButton(); });
}
void hideBackButton() {
    withControls([](GameUIController& c) { c.HideBackButton(); });
}
void showArrowButtons(float delay) {
    withControls([delay](GameUIController& c) { c.ShowArrowButtons(delay); });
}
void hideArrowButtons(float delay) {
    withControls([delay](GameUIController& c) { c.HideArrowButtons(delay); });
}
void showRoomName(const std::string& text) {
    withControls([&text](GameUIController& c) { c.ShowRoomName(text); });
}
void hideRoomName() {
    withControls([](GameUIController& c) { c.HideRoomName(); });
}

}  // namespace bl::RoomOutlets
