// The courtyard's electric block: square wire pieces carrying wires of four colours (blue, green,
// yellow, red). A tap turns a piece a quarter; a colour is connected when every piece carrying it lies in
// a correct orientation, and the block has power when all four are.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;
class Node;
class ParticleEmitter;

// What one piece carries of one colour.
enum class WirePuzzleStates {
    NONE = 0,     // no wire of that colour
    SINGLE = 1,   // a wire whose only correct orientation is 0°
    REVERSE = 2,  // a straight wire, correct at 0° and 180°
};

// One wire piece: what it carries of each colour, in the order blue, green, yellow, red.
class CWirePuzzlePart : public Cloneable<CWirePuzzlePart> {
public:
    std::string_view typeName() const override { return "CWirePuzzlePart"; }
    // "PartStuf": four of "NONE", "SINGLE", "REVERSE".
    void readFields(FieldReader& reader);

    std::array<WirePuzzleStates, 4> PartStuf{};
};

class CWirePuzzleLogic : public Cloneable<CWirePuzzleLogic, PuzzleRoot> {
public:
    static constexpr int COLOR_COUNT = 4;
    static constexpr float TURN_TIME = 0.25f;
    static constexpr float PRESS_DEPTH = 0.06f;
    using ColorStates = std::array<bool, COLOR_COUNT>;

    std::string_view typeName() const override { return "CWirePuzzleLogic"; }
    // "PuzzleHolder": the object whose direct children are the pieces; "SparksParticle": the sparks of
    // the repaired block.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<Node> PuzzleHolder;
    Handle<ParticleEmitter> SparksParticle;
    // How many pieces carry blue, green, yellow and red.
    std::array<int, COLOR_COUNT> colorPartCount{11, 10, 8, 9};
    std::array<int, COLOR_COUNT> colorsSolvedCount{};
    ColorStates colorSolvedStates{};

    // Every piece at 90° or 270°, at random: none is correct, which matches counters at zero.
    void ShufflePuzzle();
    // Turns the piece a quarter (a tap while it turns is ignored) and returns the four colour states.
    const ColorStates& RotateWirePart(Node* piece);
    void PlaySparks();

    // How the counter of a colour the piece carries changes when the piece turns from angleBefore
    // (0, 90, 180 or 270) to a quarter less: +1 into a correct orientation, -1 out of one.
    static int counterChange(WirePuzzleStates state, int angleBefore);

private:
    void checkSingleParts(Node* piece, int angleBefore);
    void updateSolvedStates();
};

}  // namespace bl
