// A label inside a room (a note's title, a screen's legend) that shows a text of the word tables in the
// player's language: the text under `key` in the word group of `room`. It fetches the text when it is shown
// and again when the language changes while it is on screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace bl {

class FieldReader;

class WordsLabel : public Cloneable<WordsLabel, Behaviour> {
public:
    std::string_view typeName() const override { return "WordsLabel"; }
    // "key": the text's key; "room": the room asset whose group holds it ("" for the room the player is in).
    void readFields(FieldReader& reader);

    std::string key;
    std::string room;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    void show();
    int shownLanguage_ = -1;
};

}  // namespace bl
