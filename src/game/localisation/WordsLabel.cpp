// A room's label in the player's language.
#include "game/localisation/WordsLabel.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"

namespace bl {

// Loads the key and room, then writes the matching text into the node's Text, comparing language
// numbers each frame to know when to fetch again.
void WordsLabel::readFields(FieldReader& reader) {
    reader.read("key", key);
    reader.read("room", room);
}

void WordsLabel::OnEnable() { show(); }

void WordsLabel::Update(float) {
    if (GameModel::Instance().CurrentLanguage() != shownLanguage_) show();
}

void WordsLabel::show() {
    // Stored even when there is no Text, so Update does not retry every frame.
    shownLanguage_ = GameModel::Instance().CurrentLanguage();
    if (Text* label = node() ? node()->getComponent<Text>() : nullptr) label->setText(Words::local(key, room));
}

}  // namespace bl
