// The apartment's book shelf: the scramble, pulling books out, the swap of two and the check.
#include "game/puzzles/ABookPuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Shape.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/rooms/NameKeys.h"

namespace bl {
namespace {

// Runs the shelf on two arrays indexed by slot: startPosition holds where each slot is, allBooks
// which book stands there. ShufflePuzzle has to come first, since it fills startPosition, which
// SelectBook reads. A tap toggles a book's isSelected, and a second book out leads to swapBooks
// and then the check. The arrays and flags change at once while the tweens catch up, so the check
// depends on the slot order and not on where the nodes are.
constexpr float PULL_TIME = 0.4f;
// The three legs add up to 0.4 + 0.5 + 0.4 = 1.3, which must stay below SWAP_LOCK_TIME (1.5) so
// that taps remain ignored until both books are in.
constexpr float SWAP_OUT_TIME = 0.4f;
constexpr float SWAP_ALONG_TIME = 0.5f;
constexpr float SWAP_IN_TIME = 0.4f;
constexpr float LANE_A = -0.8f;  // the two books pass each other in different lanes
constexpr float LANE_B = -1.6f;
constexpr float INSERT_DROP = 1.2f;
constexpr float INSERT_TIME = 0.6f;

TweenSystem& tweens() { return Engine::current().tweens(); }

glm::vec3 inLane(glm::vec3 position, float lane) { return position + glm::vec3(0.0f, 0.0f, lane); }

// Out of the shelf into its lane, along to the other slot, and in.
void travel(Node* book, glm::vec3 from, glm::vec3 to, glm::vec3 slot, float lane) {
    // The later legs start from callbacks, when the book may no longer exist, so they hold a
    // handle and stop if it yields null.
    Handle<Node> handle(book);
    tweens()
        .moveLocal(book, inLane(from, lane), SWAP_OUT_TIME)
        .ease(Easing::InOutSine)
        .onComplete([handle, to, slot, lane] {
            Node* b = handle.get();
            if (!b) return;
            tweens().moveLocal(b, inLane(to, lane), SWAP_ALONG_TIME).ease(Easing::InOutSine).onComplete([handle, slot] {
                if (Node* c = handle.get()) tweens().moveLocal(c, slot, SWAP_IN_TIME).ease(Easing::InOutSine);
            });
        });
}

}  // namespace

void ABookPuzzlePart::readFields(FieldReader& reader) { reader.read("solvedPosition", solvedPosition); }

void ABookPuzzleLogic::readFields(FieldReader& reader) { reader.read("allBooks", allBooks); }

void ABookPuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& book : allBooks) map.remap(book);
}

void ABookPuzzleLogic::ShufflePuzzle() {
    // The scramble starts from the asset order: a second call in the same visit keeps what it has.
    if (shuffled_) return;
    shuffled_ = true;
    const int count = static_cast<int>(allBooks.size());
    startPosition.assign(allBooks.size(), glm::vec3(0.0f));
    std::vector<Handle<Node>> bySlot(allBooks.size());
    for (int i = 0; i < count; ++i) {
        if (Node* book = allBooks[i].get()) startPosition[i] = book->localPosition();
        // Book 0 goes to slot 4, and slot 0 receives book 4 because shufflePositions[4] is 0.
        // Books from index 11 on have no entry and keep their slot.
        const int slot = i < BOOKS_COUNT ? shufflePositions[i] : i;
        bySlot[slot < count ? slot : i] = allBooks[i];
    }
    // Needs its own pass: book 0 moves to slot 4, whose position is only recorded when the first
    // loop reaches i = 4.
    for (int s = 0; s < count; ++s)
        if (Node* book = bySlot[s].get()) book->setLocalPosition(startPosition[s]);
    allBooks = std::move(bySlot);
}

bool ABookPuzzleLogic::SelectBook(Node* book) {
    if (!book || animatrinPouse || tweens().isTweening(book)) return false;
    std::vector<int> pulledOut;
    for (int s = 0; s < static_cast<int>(allBooks.size()); ++s) {
        Node* inSlot = allBooks[s].get();
        ABookPuzzlePart* part = inSlot ? inSlot->getComponent<ABookPuzzlePart>() : nullptr;
        if (!part) continue;
        // Books are matched by node name, so names on the shelf must differ or one tap would
        // toggle several.
        if (inSlot->name() == book->name()) {
            // Both targets are computed from the slot position, not from where the book is now, so
            // repeated taps do not add up to a drift.
            const glm::vec3 target = part->isSelected ? startPosition[s] : inLane(startPosition[s], PULL_DEPTH);
            tweens().moveLocal(inSlot, target, PULL_TIME).ease(Easing::InOutSine);
            PlayPuzzleSound(AudioList::ClickInGame, true);
            part->isSelected = !part->isSelected;
        }
        // Tested after the toggle, so the book just tapped is counted with its new state.
        if (part->isSelected) pulledOut.push_back(s);
    }
    // Only a swap leads to the check. If the order was completed before the insert trigger was
    // set, checkSolvedPositions has to be called separately.
    if (pulledOut.size() < 2) return false;
    swapBooks(pulledOut[0], pulledOut[1]);
    return checkSolvedPositions();
}

void ABookPuzzleLogic::swapBooks(int slotA, int slotB) {
    animatrinPouse = true;
    After(SWAP_LOCK_TIME, [this] { animatrinPouse = false; });
    Node* bookA = allBooks[slotA].get();
    Node* bookB = allBooks[slotB].get();
    // The book just tapped may still be on its way out: it travels from where it is going.
    const glm::vec3 pA = inLane(startPosition[slotA], PULL_DEPTH);
    const glm::vec3 pB = inLane(startPosition[slotB], PULL_DEPTH);
    // SelectBook has just started a pull tween on the tapped book; left running, it would compete
    // with the first leg of the journey.
    for (Node* b : {bookA, bookB}) tweens().kill(b);
    // The lane offset is added to the pulled-out position, so book A travels at -0.12 - 0.8 =
    // -0.92 from the slot's z and book B at -1.72.
    travel(bookA, pA, pB, startPosition[slotB], LANE_A);
    travel(bookB, pB, pA, startPosition[slotA], LANE_B);
    // The part is known to exist, because SelectBook collects only slots whose book has one.
    bookA->getComponent<ABookPuzzlePart>()->isSelected = false;
    bookB->getComponent<ABookPuzzlePart>()->isSelected = false;
    std::swap(allBooks[slotA], allBooks[slotB]);
}

bool ABookPuzzleLogic::checkSolvedPositions() const {
    // The order alone is not enough: a hidden missing book still occupies a slot and could already
    // be in the right one.
    if (!GameModel::Instance().GetRoomTrigger(RoomLogicKey::BOOK_PUZZLE_BOOK_INSERT)) return false;
    for (int s = 0; s < static_cast<int>(allBooks.size()); ++s) {
        const Node* book = allBooks[s].get();
        const ABookPuzzlePart* part = book ? book->getComponent<ABookPuzzlePart>() : nullptr;
        if (!part || part->solvedPosition != s) return false;
    }
    return true;
}

void ABookPuzzleLogic::InsertGreenBook() {
    Node* book = findBook(MISSING_BOOK_KEY);
    // A book already drawn is left alone, so a second call does not replay the drop.
    if (!book || IsBookDrawn(book)) return;
    SetBookDrawn(book, true);
    // Position and scale are read before the tweens start, as they are the end values to which the
    // book drops and grows.
    const glm::vec3 position = book->localPosition();
    const glm::vec3 scale = book->localScale();
    tweens()
        .moveLocal(book, position, INSERT_TIME)
        .from(position + glm::vec3(0.0f, INSERT_DROP, 0.0f))
        .ease(Easing::InOutSine);
    tweens().scaleLocal(book, scale, INSERT_TIME).from(glm::vec3(0.0f)).ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::ClickInGame, true);
}

Node* ABookPuzzleLogic::findBook(std::string_view key) const {
    for (const Handle<Node>& handle : allBooks)
        if (Node* book = handle.get(); book && nameHasKey(book->name(), key)) return book;
    return nullptr;
}

void ABookPuzzleLogic::SetBookDrawn(Node* book, bool drawn) {
    if (!book) return;
    // Only the shapes are switched, here and in all descendants, so an undrawn book keeps its
    // place in allBooks and is still shuffled and swapped.
    for (Shape* shape : book->getComponents<Shape>()) shape->setEnabled(drawn);
    for (size_t i = 0; i < book->childCount(); ++i) SetBookDrawn(book->child(i), drawn);
}

bool ABookPuzzleLogic::IsBookDrawn(const Node* book) {
    if (!book) return false;
    // One enabled shape anywhere in the subtree is enough to count as drawn.
    for (const Shape* shape : book->getComponents<Shape>())
        if (shape->enabled()) return true;
    for (size_t i = 0; i < book->childCount(); ++i)
        if (IsBookDrawn(book->child(i))) return true;
    return false;
}

}  // namespace bl
