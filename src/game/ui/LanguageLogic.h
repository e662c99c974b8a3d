// The language panel: one button per language, labelled in that language, and a back button. The button of
// the language in use is marked (brass, like the panels' main buttons).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class FieldReader;
class Text;

class LanguageLogic : public Cloneable<LanguageLogic, MenuRoot> {
public:
    std::string_view typeName() const override { return "LanguageLogic"; }
    // "ContinueText"; "markColor", "markTextColor" (the current language's button), "buttonColor",
    // "buttonTextColor" (the others).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    GameEventData LocalizeMenu(GameEventData e) override;
    // A LanguageList value; the panel closes afterwards.
    void ChangeLanguageTo(int languageID);

    Handle<Text> ContinueText;
    glm::vec4 markColor{0.957f, 0.725f, 0.259f, 1.0f};        // #f4b942
    glm::vec4 markTextColor{0.106f, 0.133f, 0.173f, 1.0f};    // #1b222c
    glm::vec4 buttonColor{0.227f, 0.271f, 0.325f, 1.0f};      // #3a4553
    glm::vec4 buttonTextColor{0.949f, 0.949f, 0.949f, 1.0f};  // #f2f2f2

    // Colours each language's button (children named "Language" + the language's name) by whether it is the
    // language in use.
    void markCurrentLanguage();
};

}  // namespace bl
