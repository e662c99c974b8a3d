// The base of every menu panel: while enabled it fetches its texts at once and again on every language
// change. Panels that override OnEnable or OnDisable call the base version.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/audio/AudioList.h"
#include "game/core/GameEventData.h"

namespace bl {

class MenuRoot : public Behaviour {
public:
    // Fetches the panel's texts; e.id is the language. Returns e unchanged.
    virtual GameEventData LocalizeMenu(GameEventData e) { return e; }
    // An interface sound at full scale, for the scene's buttons.
    void PlaySound(AudioList soundName);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bl
