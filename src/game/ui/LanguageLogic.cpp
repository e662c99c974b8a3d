// The language panel: a chosen language is saved and announced, then the panel closes.
#include "game/ui/LanguageLogic.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"
#include "game/ui/MainMenuController.h"

namespace bl {

void LanguageLogic::readFields(FieldReader& reader) { reader.readComponent("ContinueText", ContinueText); }

void LanguageLogic::remapReferences(const ReferenceMap& map) { map.remap(ContinueText); }

GameEventData LanguageLogic::LocalizeMenu(GameEventData e) {
    if (ContinueText) ContinueText->setText(Words::local(Words::backWords));
    return e;
}

void LanguageLogic::ChangeLanguageTo(int languageID) {
    GameModel::Instance().SetCurrentLanguage(languageID);
    if (auto* menu = MainMenuController::Instance()) menu->HideComponent();
}

}  // namespace bl
