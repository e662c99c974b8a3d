// The language panel: one button per language, labelled in that language, and a back button.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class FieldReader;
class Text;

class LanguageLogic : public Cloneable<LanguageLogic, MenuRoot> {
public:
    std::string_view typeName() const override { return "LanguageLogic"; }
    // "ContinueText".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    GameEventData LocalizeMenu(GameEventData e) override;
    // A LanguageList value; the panel closes afterwards.
    void ChangeLanguageTo(int languageID);

    Handle<Text> ContinueText;
};

}  // namespace bl
