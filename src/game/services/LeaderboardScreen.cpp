// The leaderboard screen: the best scores, best first, with their dates.
#include "game/services/LeaderboardScreen.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTexts.h"

namespace bl {

// Shows a list of scores as numbered rows. Show clears the old rows, adds one per score in the
// order given, and opens the screen with its title. It does not sort, so the caller must pass the
// best score first.
void LeaderboardScreen::readFields(FieldReader& reader) {
    parts.read(reader);
    reader.readComponent("EmptyText", EmptyText);
}

void LeaderboardScreen::remapReferences(const ReferenceMap& map) {
    parts.remap(map);
    map.remap(EmptyText);
}

void LeaderboardScreen::Show(const std::vector<LocalGameService::Score>& scores) {
    const int language = GameModel::Instance().CurrentLanguage();
    parts.clearRows();
    int rank = 0;
    for (const LocalGameService::Score& score : scores) {
        Node* row = parts.addRow();
        if (!row) break;
        // The rank goes up here, before its use on the next line: the first row is named "Score1"
        // and shows "1.".
        row->setName("Score" + std::to_string(++rank));
        ServiceScreenParts::setRowText(*row, "RankText", std::to_string(rank) + ".");
        ServiceScreenParts::setRowText(*row, "ScoreText", std::to_string(score.score));
        ServiceScreenParts::setRowText(*row, "DateText", shownDayAndTime(score.date, language));
    }
    if (EmptyText) {
        EmptyText->setText(ServiceTexts::text("noScores", language));
        // Set on every Show, so the notice disappears again once there are scores.
        EmptyText->node()->setActive(scores.empty());
    }
    parts.open(ServiceTexts::text("leaderboardTitle", language));
}

}  // namespace bl
