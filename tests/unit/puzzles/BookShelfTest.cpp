// The apartment's book shelf: the fixed scramble, pulling out, swapping two books and the check.
#include "unit/rooms/RoomViewFixture.h"

#include <vector>

#include "engine/render/Shape.h"
#include "game/core/RoomLogicKey.h"
#include "game/puzzles/ABookPuzzleLogic.h"

namespace bl {
namespace {

// Builds a shelf of numbered books by hand, scrambles it and plays taps on it through SelectBook.
// The fixture's books keeps creation order, so books[i] is the book that belongs in slot i, while
// the puzzle's allBooks is reordered by swaps, so its index is the slot. A tap answers at once
// whether it solved the shelf, but the motion runs on, so the helpers wait before the next tap.
constexpr float SLOT_WIDTH = 0.3f;

class BookShelfTest : public RoomViewFixture {
protected:
    // Books get their component, home slot and resting x before the first frame, and the scramble
    // runs last, so a test begins on a shuffled shelf.
    BookShelfTest() {
        Node* shelf = engine().scene().createNode("Shelf");
        puzzle = shelf->addComponent<ABookPuzzleLogic>();
        for (int i = 0; i < ABookPuzzleLogic::BOOKS_COUNT; ++i) {
            Node* book =
                engine().scene().createNode("i_F__Book_" + std::string(i < 10 ? "0" : "") + std::to_string(i), shelf);
            book->setLocalPosition({static_cast<float>(i) * SLOT_WIDTH, 0.0f, 0.0f});
            book->addComponent<Shape>();
            book->addComponent<ABookPuzzlePart>()->solvedPosition = i;
            puzzle->allBooks.emplace_back(book);
            books.push_back(book);
        }
        frame();
        puzzle->ShufflePuzzle();
    }

    float slotX(int slot) const { return static_cast<float>(slot) * SLOT_WIDTH; }
    // The slot a book now stands in.
    int slotOf(Node* book) const {
        for (size_t s = 0; s < puzzle->allBooks.size(); ++s)
            if (puzzle->allBooks[s].get() == book) return static_cast<int>(s);
        return -1;
    }
    // Selects a book and lets its motion (and the swap lock) end.
    bool select(Node* book) {
        // The answer is taken at the tap; the 1.6 s then cover a whole swap, since a tap 1.0 s
        // into one is still refused.
        const bool solved = puzzle->SelectBook(book);
        wait(1.6);
        return solved;
    }
    // Swaps books until every slot holds its own book; what the last swap reported.
    bool putInOrder() {
        bool solved = false;
        for (int s = 0; s < ABookPuzzleLogic::BOOKS_COUNT; ++s) {
            Node* wanted = books[static_cast<size_t>(s)];
            // Tapping a book already in place twice would just pull it out and put it back.
            // Skipping it also keeps solved at the answer of the last real swap; slots below s are
            // already right and stay untouched.
            if (slotOf(wanted) == s) continue;
            select(puzzle->allBooks[static_cast<size_t>(s)].get());
            solved = select(wanted);
        }
        return solved;
    }
    void insertMissingBook() {
        GameModel::Instance().SetRoomTrigger(RoomLogicKey::BOOK_PUZZLE_BOOK_INSERT, true);
        puzzle->InsertGreenBook();
        wait(0.7);
    }

    ABookPuzzleLogic* puzzle = nullptr;
    std::vector<Node*> books;  // in asset order
};

TEST_F(BookShelfTest, EveryVisitStartsFromTheSameScramble) {
    for (int i = 0; i < ABookPuzzleLogic::BOOKS_COUNT; ++i) {
        // The table is indexed by book and gives the slot: a 7 at index 4 would put book 4 in slot
        // 7, at x = 2.1.
        const int slot = ABookPuzzleLogic::shufflePositions[static_cast<size_t>(i)];
        EXPECT_EQ(slotOf(books[static_cast<size_t>(i)]), slot) << i;
        EXPECT_NEAR(books[static_cast<size_t>(i)]->localPosition().x, slotX(slot), 1e-5f) << i;
    }
}

TEST_F(BookShelfTest, APulledOutBookTappedAgainGoesBackWithoutASwap) {
    Node* book = puzzle->allBooks[3].get();
    select(book);
    EXPECT_TRUE(book->getComponent<ABookPuzzlePart>()->isSelected);
    EXPECT_NEAR(book->localPosition().z, ABookPuzzleLogic::PULL_DEPTH, 1e-5f);
    select(book);
    EXPECT_FALSE(book->getComponent<ABookPuzzlePart>()->isSelected);
    EXPECT_NEAR(book->localPosition().z, 0.0f, 1e-5f);
    EXPECT_EQ(slotOf(book), 3);
}

TEST_F(BookShelfTest, TwoPulledBooksChangePlaces) {
    Node* a = puzzle->allBooks[2].get();
    Node* b = puzzle->allBooks[9].get();
    select(b);
    select(a);
    EXPECT_EQ(slotOf(a), 9);
    EXPECT_EQ(slotOf(b), 2);
    EXPECT_NEAR(a->localPosition().x, slotX(9), 1e-5f);
    EXPECT_NEAR(b->localPosition().x, slotX(2), 1e-5f);
    EXPECT_NEAR(a->localPosition().z, 0.0f, 1e-5f);
    EXPECT_FALSE(a->getComponent<ABookPuzzlePart>()->isSelected);
    EXPECT_FALSE(b->getComponent<ABookPuzzlePart>()->isSelected);
}

TEST_F(BookShelfTest, TapsDuringASwapAreIgnored) {
    select(puzzle->allBooks[0].get());
    // Called without the helper's wait, so the swap is still running when the third book is
    // tapped.
    puzzle->SelectBook(puzzle->allBooks[1].get());
    wait(1.0);
    Node* third = puzzle->allBooks[5].get();
    EXPECT_FALSE(puzzle->SelectBook(third));
    EXPECT_FALSE(third->getComponent<ABookPuzzlePart>()->isSelected);
    wait(0.6);
    puzzle->SelectBook(third);
    EXPECT_TRUE(third->getComponent<ABookPuzzlePart>()->isSelected);
}

TEST_F(BookShelfTest, AnOrderedShelfCountsOnlyWithTheMissingBookBack) {
    EXPECT_FALSE(putInOrder());
    EXPECT_FALSE(puzzle->checkSolvedPositions());
    insertMissingBook();
    EXPECT_TRUE(puzzle->checkSolvedPositions());
    // The next swap that leaves every book in its slot solves it: two swaps away and back.
    select(books[4]);
    // Books 4 and 6 now stand in each other's slots, so the shelf is out of order; the second pair
    // of taps brings them home.
    EXPECT_FALSE(select(books[6]));
    select(books[4]);
    EXPECT_TRUE(select(books[6]));
}

TEST_F(BookShelfTest, TheOrderIsCheckedAfterEverySwap) {
    insertMissingBook();
    EXPECT_TRUE(putInOrder());
}

TEST_F(BookShelfTest, TheMissingBookAppearsInItsSlotOnce) {
    Node* missing = books[1];
    ABookPuzzleLogic::SetBookDrawn(missing, false);
    // Taken after the scramble, so this is the slot the book was shuffled into, where the
    // insertion must end.
    const glm::vec3 slot = missing->localPosition();
    insertMissingBook();
    EXPECT_TRUE(ABookPuzzleLogic::IsBookDrawn(missing));
    EXPECT_NEAR(glm::distance(missing->localPosition(), slot), 0.0f, 1e-5f);
    EXPECT_NEAR(missing->localScale().x, 1.0f, 1e-5f);
    puzzle->InsertGreenBook();
    // Asked without a wait: a motion started by the second call would still be running here.
    EXPECT_FALSE(tweens().isTweening(missing));
}

}  // namespace
}  // namespace bl
