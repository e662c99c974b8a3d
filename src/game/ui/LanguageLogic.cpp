// The language panel: a chosen language is saved and announced, then the panel closes.
#include "game/ui/LanguageLogic.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"
#include "game/ui/MainMenuController.h"

namespace bl {

void LanguageLogic::readFields(FieldReader& reader) {
    reader.readComponent("ContinueText", ContinueText);
    reader.read("markColor", markColor);
    reader.read("markTextColor", markTextColor);
    reader.read("buttonColor", buttonColor);
    reader.read("buttonTextColor", buttonTextColor);
}

void LanguageLogic::remapReferences(const ReferenceMap& map) { map.remap(ContinueText); }

// Text and colours are refreshed together, so the marked button follows the language whenever the
// panel is localised.
GameEventData LanguageLogic::LocalizeMenu(GameEventData e) {
    if (ContinueText) ContinueText->setText(Words::local(Words::backWords));
    markCurrentLanguage();
    return e;
}

void LanguageLogic::markCurrentLanguage() {
    const int current = GameModel::Instance().CurrentLanguage();
    // Goes through all languages and not just the old and the new one, so no record of the
    // previous choice is needed.
    for (LanguageList language : kAllLanguages) {
        Node* button = node()->findDescendant("Language" + std::string(languageName(language)));
        // A language without a button in the panel is passed over.
        if (!button) continue;
        // The model keeps the language as an int, so the enum value is turned into its index
        // before the two are compared.
        const bool inUse = static_cast<int>(languageIndex(language)) == current;
        if (auto* face = button->getComponent<Image>()) face->color = inUse ? markColor : buttonColor;
        if (auto* label = button->getComponentInChildren<Text>(true))
            label->color = inUse ? markTextColor : buttonTextColor;
    }
}

// The language is set before the panel closes. HideComponent closes whatever panel is on top of
// the menu stack, so this relies on the language panel being the top one.
void LanguageLogic::ChangeLanguageTo(int languageID) {
    GameModel::Instance().SetCurrentLanguage(languageID);
    if (auto* menu = MainMenuController::Instance()) menu->HideComponent();
}

}  // namespace bl
