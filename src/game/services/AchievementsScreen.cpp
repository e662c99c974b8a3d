// The achievements screen: one row per achievement, greyed while locked.
#include "game/services/AchievementsScreen.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"
#include "game/services/AchievementCatalogue.h"
#include "game/services/GameServiceIds.h"
#include "game/services/LocalGameService.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTexts.h"

namespace bl {
// Rebuilds the achievements list at each Show. It walks the catalogue in order, asks the service
// for the day each entry was unlocked, and writes name, description and date into a new row. The
// colours and alpha read here set locked rows apart from unlocked ones. The title comes last
// because it needs the count gathered on the way.
void AchievementsScreen::readFields(FieldReader& reader) {
    parts.read(reader);
    reader.read("unlockedColor", unlockedColor);
    reader.read("lockedColor", lockedColor);
    reader.read("lockedTextAlpha", lockedTextAlpha);
}

void AchievementsScreen::Show(LocalGameService& service) {
    const int language = GameModel::Instance().CurrentLanguage();
    parts.clearRows();
    int unlockedCount = 0;
    for (const AchievementCatalogue::Entry& entry : AchievementCatalogue::entries()) {
        Node* row = parts.addRow();
        // Without a row the list stops here, yet the screen still opens below with the count
        // reached so far.
        if (!row) break;
        // The presence of a date is what counts as unlocked: it decides the count, date text,
        // alpha and badge colour together.
        const auto date = service.unlockedOn(GameServiceIds::achievement(entry.handle));
        if (date) ++unlockedCount;
        row->setName(entry.handle);
        Text* name = ServiceScreenParts::setRowText(*row, "NameText", entry.name(language));
        Text* description = ServiceScreenParts::setRowText(*row, "DescriptionText", entry.description(language));
        Text* when = ServiceScreenParts::setRowText(
            *row, "DateText",
            date ? withValue(ServiceTexts::text("unlockedOn", language), shownDay(*date, language))
                 : ServiceTexts::text("locked", language));
        const float alpha = date ? 1.0f : lockedTextAlpha;
        for (Text* label : {name, description, when})
            if (label) label->setAlpha(alpha);
        if (Node* badge = row->findChild("Badge"))
            if (Image* picture = badge->getComponent<Image>()) picture->color = date ? unlockedColor : lockedColor;
    }
    // With 3 dates found among 20 entries the title ends in "3 / 20".
    parts.open(Words::local(Words::achieveWords) + "  " + std::to_string(unlockedCount) + " / " +
               std::to_string(AchievementCatalogue::entries().size()));
}

}  // namespace bl
