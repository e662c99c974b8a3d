// The scene controllers that start-up and restart drive, reached through their singletons. A controller
// that is not in the scene is skipped. Tests derive from this to watch the order of the calls.
#pragma once

#include <string_view>

#include "game/audio/AudioList.h"
#include "game/rooms/RoomProperties.h"
#include "game/ui/QuestionContent.h"

namespace bl {

class GameControllers {
public:
    virtual ~GameControllers() = default;

    virtual void PlayMusic(AudioList music);
    virtual void ClearInventory();
    virtual void ChangeRoom(std::string_view roomName, ROOM_ROTATE_POSITIONS rotatePosition);
    virtual void ZoomToDefault();
    virtual void RemoveAllMessage();
    virtual void ShowQuestion(QuestionContent content);
};

}  // namespace bl
