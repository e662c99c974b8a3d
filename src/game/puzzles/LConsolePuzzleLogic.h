// The console of the laboratory's chemical box: six keys, an enter key and a display of three input
// marks. The shift formula is three particular keys lit together; enter checks it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One key: 0 to 5 for the six keys, 6 for enter.
class LConsolePuzzlePart : public Cloneable<LConsolePuzzlePart, Behaviour> {
public:
    std::string_view typeName() const override { return "LConsolePuzzlePart"; }
    void readFields(FieldReader& reader);

    int buttonNum = 0;
};

class LConsolePuzzleLogic : public Cloneable<LConsolePuzzleLogic, PuzzleRoot> {
public:
    static constexpr int KEY_COUNT = 6;
    static constexpr int MOST_KEYS_LIT = 3;
    // The shift formula: keys 0, 3 and 5 lit.
    static constexpr std::array<bool, KEY_COUNT> solvedState{true, false, false, true, false, true};

    std::string_view typeName() const override { return "LConsolePuzzleLogic"; }
    // "allButtons": the six keys in buttonNum order (each key's own shape is its light);
    // "passLines": the three input marks; "solvedLines": the lines of the accepted formula.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // One key press; true when enter accepts the formula. A fourth key is refused silently, and a wrong
    // formula clears the keys and the display.
    bool OnPressButton(Node* key);
    // The console on: the unsolved look (marks shown, no key lit) or the solved one (the formula lit).
    void EnableDevice(bool solved);
    // The console off: no marks, no solved lines.
    void DisableDevice();

    std::vector<Handle<Node>> allButtons;
    std::vector<Handle<Node>> passLines;
    std::vector<Handle<Node>> solvedLines;
    std::array<bool, KEY_COUNT> currentState{};
    int enterButtonNum = 6;
    int inputNum = 0;

private:
    bool enter();
    void pressKey(int key);
    void drawKey(size_t key, bool lit);
    void clearInput();
};

}  // namespace bl
