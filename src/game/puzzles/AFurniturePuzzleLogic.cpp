// The apartment's furniture: which piece may slide, by what is aside and what is in place.
#include "game/puzzles/AFurniturePuzzleLogic.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "game/rooms/NameKeys.h"

namespace bl {
namespace {

using Piece = AFurniturePuzzleLogic::Piece;

constexpr unsigned bit(Piece p) { return 1u << p; }

// Each piece by the name key it carries, and which pieces must be aside and which in place for it to move.
struct PieceRule {
    std::string_view nameKey;
    Piece piece;
    unsigned aside;
    unsigned inPlace;
};

constexpr PieceRule RULES[] = {
    {"1Poof", Piece::POOF, 0, bit(Piece::CASE) | bit(Piece::SOFA)},
    {"2Table", Piece::TABLE, 0, bit(Piece::CASE) | bit(Piece::SOFA)},
    {"3Case", Piece::CASE, bit(Piece::POOF) | bit(Piece::TABLE), bit(Piece::SOFA)},
    {"4Sofa", Piece::SOFA, bit(Piece::POOF) | bit(Piece::TABLE) | bit(Piece::CASE), 0},
};

const PieceRule* ruleFor(std::string_view name) {
    for (const PieceRule& rule : RULES)
        if (nameHasKey(name, rule.nameKey)) return &rule;
    return nullptr;
}

}  // namespace

void AFurniturePuzzlePart::readFields(FieldReader& reader) { reader.read("AnimationKey", AnimationKey); }

bool AFurniturePuzzleLogic::MayMove(std::string_view pieceName) const {
    const PieceRule* rule = ruleFor(pieceName);
    if (!rule) return false;
    for (int p = 0; p < PIECES_COUNT; ++p) {
        const bool aside = movedState[p];
        if ((rule->aside & (1u << p)) && !aside) return false;
        if ((rule->inPlace & (1u << p)) && aside) return false;
    }
    return true;
}

std::string AFurniturePuzzleLogic::MoveFurniture(Node* piece) {
    if (!piece || !MayMove(piece->name())) return "";
    const PieceRule* rule = ruleFor(piece->name());
    movedState[rule->piece] = !movedState[rule->piece];
    const AFurniturePuzzlePart* part = piece->getComponent<AFurniturePuzzlePart>();
    return part ? part->AnimationKey : "";
}

bool AFurniturePuzzleLogic::AllMoved() const {
    for (bool moved : movedState)
        if (!moved) return false;
    return true;
}

}  // namespace bl
