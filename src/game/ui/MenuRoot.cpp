// Menu panels relabel themselves when shown and on every language change while shown.
#include "game/ui/MenuRoot.h"

#include "engine/scene/Node.h"  // AudioManager.h reads node handles inline
#include "game/audio/AudioManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"

namespace bl {

namespace {
GameEventDispatcher languageListener(MenuRoot* panel) {
    return GameEventDispatcher::bind<&MenuRoot::LocalizeMenu>(panel);
}
}  // namespace

void MenuRoot::OnEnable() {
    LocalizeMenu(GameEventData::withId(GameModel::Instance().CurrentLanguage()));
    GameEvent::AddEventListener(GameEvent::ON_LANGUAGE_CHANGE, languageListener(this));
}

void MenuRoot::OnDisable() { GameEvent::RemoveEventListener(GameEvent::ON_LANGUAGE_CHANGE, languageListener(this)); }

void MenuRoot::PlaySound(AudioList soundName) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(soundName, 1.0f);
}

}  // namespace bl
