// The apartment's furniture: the pouf and the table first, then the case, then the sofa; back in reverse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/puzzles/AFurniturePuzzleLogic.h"

namespace bl {
namespace {

// Checks the order in which the furniture can be moved aside and put back. Furniture builds five
// named nodes, gives each a part with its animation key and passes moves to one
// AFurniturePuzzleLogic, which answers with the key of the moved piece, or an empty string for a
// refusal. The puzzle remembers what is aside between moves, so a case starts from a new Furniture
// and first plays the moves that lead up to the one it checks. Moving a piece that is already
// aside puts it back and gives the same key.
struct Furniture {
    Furniture() {
        for (const char* name : {"i_C__RoomFurniture1Poof", "i_C__RoomFurniture2Table", "i_C__RoomFurniture3Case",
                                 "i_C__RoomFurniture4Sofa", "i_C__RoomFurnitureLamp"}) {
            auto node = std::make_unique<Node>(name);
            // The shared prefix is 18 characters long, so "i_C__RoomFurniture1Poof" leaves "1Poof"
            // and the key "1PoofState".
            node->addComponent<AFurniturePuzzlePart>()->AnimationKey = std::string(name).substr(18) + "State";
            pieces.push_back(std::move(node));
        }
    }
    // Moves a piece by its short name ("Poof", "Table", "Case", "Sofa", "Lamp"); the bool it names, or "".
    std::string move(const std::string& shortName) {
        for (auto& piece : pieces)
            if (piece->name().ends_with(shortName)) return puzzle.MoveFurniture(piece.get());
        // No answer in the table is "?", so a misspelt name in the checked move fails there
        // instead of passing for a refusal.
        return "?";
    }
    AFurniturePuzzleLogic puzzle;
    std::vector<std::unique_ptr<Node>> pieces;
};

TEST(FurnitureTest, PiecesMoveOnlyInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // moves that must all succeed first
        std::string move;
        std::string answer;  // the animator bool, or "" when refused
    };
    const Case cases[] = {
        {"the pouf first", {}, "Poof", "1PoofState"},
        {"the table first", {}, "Table", "2TableState"},
        {"the case not before the pouf and the table", {}, "Case", ""},
        {"the case not with only the pouf aside", {"Poof"}, "Case", ""},
        {"the case after both", {"Table", "Poof"}, "Case", "3CaseState"},
        {"the sofa not before the case", {"Poof", "Table"}, "Sofa", ""},
        {"the sofa after the case", {"Poof", "Table", "Case"}, "Sofa", "4SofaState"},
        {"the pouf stays aside while the case is", {"Poof", "Table", "Case"}, "Poof", ""},
        {"the table stays aside while the case is", {"Poof", "Table", "Case"}, "Table", ""},
        {"the case stays aside while the sofa is", {"Poof", "Table", "Case", "Sofa"}, "Case", ""},
        {"the sofa goes back first", {"Poof", "Table", "Case", "Sofa"}, "Sofa", "4SofaState"},
        {"then the case", {"Poof", "Table", "Case", "Sofa", "Sofa"}, "Case", "3CaseState"},
        {"the pouf goes back on its own", {"Poof"}, "Poof", "1PoofState"},
        {"anything else never moves", {}, "Lamp", ""},
    };
    for (const Case& c : cases) {
        Furniture room;
        // A refused step ends the test, because the answer after it would belong to a different
        // state of the room.
        for (const std::string& step : c.before) ASSERT_NE(room.move(step), "") << c.what << ": " << step;
        EXPECT_EQ(room.move(c.move), c.answer) << c.what;
    }
}

TEST(FurnitureTest, ARefusedMoveChangesNothing) {
    Furniture room;
    room.move("Poof");
    // Held as a copy, so that a change made by the refused move would show up in the comparison.
    const auto before = room.puzzle.movedState;
    EXPECT_EQ(room.move("Sofa"), "");
    EXPECT_EQ(room.puzzle.movedState, before);
    EXPECT_EQ(room.puzzle.MoveFurniture(nullptr), "");
}

TEST(FurnitureTest, EverythingIsAsideOnlyAfterTheSofa) {
    Furniture room;
    for (const char* step : {"Table", "Poof", "Case"}) room.move(step);
    EXPECT_FALSE(room.puzzle.AllMoved());
    room.move("Sofa");
    EXPECT_TRUE(room.puzzle.AllMoved());
}

}  // namespace
}  // namespace bl
