// The apartment's book shelf: eleven books in eleven slots, one missing at first. The books stand in a
// fixed scramble on every visit; pulling out two books swaps them, and the shelf is in order once every
// slot holds its own book and the missing one is back.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One book: whether it is pulled out, and the slot where it belongs.
class ABookPuzzlePart : public Cloneable<ABookPuzzlePart> {
public:
    std::string_view typeName() const override { return "ABookPuzzlePart"; }
    // "solvedPosition": the index of the book's own slot.
    void readFields(FieldReader& reader);

    bool isSelected = false;
    int solvedPosition = 0;
};

class ABookPuzzleLogic : public Cloneable<ABookPuzzleLogic, PuzzleRoot> {
public:
    static constexpr int BOOKS_COUNT = 11;
    // Book i of the asset order goes into slot shufflePositions[i].
    static constexpr std::array<int, BOOKS_COUNT> shufflePositions{4, 7, 1, 8, 0, 10, 2, 3, 9, 6, 5};
    static constexpr const char* MISSING_BOOK_KEY = "Book_01";
    static constexpr float PULL_DEPTH = -0.12f;
    static constexpr float SWAP_LOCK_TIME = 1.5f;

    std::string_view typeName() const override { return "ABookPuzzleLogic"; }
    // "allBooks": the books, book i standing in slot i.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Records the slot positions and puts the books into the scrambled order at once.
    void ShufflePuzzle();
    // Pulls out or pushes back the tapped book; two books out swap. True when the swap put the shelf in order.
    bool SelectBook(Node* book);
    // The missing book appears in its slot.
    void InsertGreenBook();
    bool checkSolvedPositions() const;

    // Whether a book's shapes are drawn (the missing book's are not until it is inserted).
    static void SetBookDrawn(Node* book, bool drawn);
    static bool IsBookDrawn(const Node* book);

    std::vector<Handle<Node>> allBooks;    // by slot once shuffled
    std::vector<glm::vec3> startPosition;  // the slots' local positions
    bool animatrinPouse = false;

private:
    void swapBooks(int slotA, int slotB);
    Node* findBook(std::string_view key) const;
    bool shuffled_ = false;
};

}  // namespace bl
