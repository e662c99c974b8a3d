// The Garage's key maze: slides stop at walls and the edge, switching cells change the layer after the
// move, the last layer's way out frees the key, and the board drawn in the Garage can be solved. The
// layout is the one the Garage's asset gives its board.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/FourWaySwipe.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/puzzles/GKeyPuzzleLogic.h"
#include "game/rooms/RoomProperties.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/MemoryRecordStore.h"

namespace bl {
namespace {

using Move = KeyMazeBoard::Move;

// Steps of one cell on the grid, where y grows upwards: UP from (0, 0) ends at (0, 9), and DOWN
// from (0, 5) ends at (0, 0).
const glm::ivec2 RIGHT{1, 0}, LEFT{-1, 0}, UP{0, 1}, DOWN{0, -1};

EngineOptions realAssets() {
    EngineOptions o;
    o.assetsRoot = std::string(BL_TESTS_DIR) + "/../assets";
    return o;
}

// The board's layout as the Garage's asset gives it.
KeyMazeBoard garageLayout(HeadlessRunner& runner) {
    // A room that does not load, or that holds no key puzzle, gives a default board, so the
    // trouble appears as a failed expectation and not as a null access.
    std::shared_ptr<const Node> room = runner.engine().assets().load("Rooms/GarageRoom");
    if (!room) return {};
    // The pointer is into the loaded room, which the shared pointer above keeps alive until the
    // layout has been copied into the return value.
    const GKeyPuzzleLogic* found = room->getComponentInChildren<GKeyPuzzleLogic>(true);
    return found ? found->puzzleLevels : KeyMazeBoard();
}

// Gives the tests the Garage's real layout. The slide and solver tests call the board directly,
// without a puzzle component or any waiting; KeyMazeSwipeTest builds on this class and puts the
// same board into a running scene.
class KeyMazeTest : public ::testing::Test {
protected:
    KeyMazeTest() {
        // The board is filled in the constructor body and not by an initialiser, because the
        // components have to be registered before the room that uses them is loaded, and the
        // runner has to exist before both.
        registerGameComponents();
        board = garageLayout(runner);
    }
    HeadlessRunner runner{{}, realAssets()};
    KeyMazeBoard board;
};

TEST_F(KeyMazeTest, TheGarageBoardHasThreeLayers) { EXPECT_EQ(board.layerCount(), 3); }

TEST_F(KeyMazeTest, ASwipeSlidesUntilAWallOrTheEdgeAndSwitchesLayersOnArrival) {
    struct Case {
        const char* what;
        glm::ivec2 from;
        int layer;
        glm::ivec2 d;
        glm::ivec2 to;
        // Cells travelled, which is 0 when the key is blocked at once. The step through the way
        // out counts as one.
        int cells;
        int layerAfter;
        bool escapes;
    };
    // The rows pair up to separate similar rules. From (3, 4) on layer 0 the key goes up two cells
    // to (3, 6) and ends on layer 1, while a slide that starts on (3, 6) stays on layer 0, since
    // only cells entered during the move count. In the same way (5, 0) is a plain edge on layers 0
    // and 1, and only on layer 2 does a swipe to the right carry the key to x = 6, outside the six
    // columns.
    const Case cases[] = {
        {"from the start, stopped by the wall at (4, 0)", {0, 0}, 0, RIGHT, {3, 0}, 3, 0, false},
        {"the edge stops a slide", {0, 0}, 0, UP, {0, 9}, 9, 0, false},
        {"a wall next to the key: no move", {0, 2}, 0, RIGHT, {0, 2}, 0, 0, false},
        {"passing the up cell on layer 0 shows layer 1 after the move", {3, 4}, 0, UP, {3, 6}, 2, 1, false},
        {"the up cell on layer 1 leads to layer 2", {2, 3}, 1, RIGHT, {5, 3}, 3, 2, false},
        {"passing the back cell returns to layer 0", {0, 5}, 1, DOWN, {0, 0}, 5, 0, false},
        {"the cell the key starts on is not read", {3, 6}, 0, RIGHT, {5, 6}, 2, 0, false},
        {"the right end of the first row on layer 0 is the edge", {5, 0}, 0, RIGHT, {5, 0}, 0, 0, false},
        {"and on layer 1", {5, 0}, 1, RIGHT, {5, 0}, 0, 1, false},
        {"on layer 2 it is the way out", {5, 0}, 2, RIGHT, {6, 0}, 1, 2, true},
        {"a back cell passed on the way to the start", {3, 0}, 0, LEFT, {0, 0}, 3, 0, false},
        {"the way out only opens to the right", {5, 0}, 2, LEFT, {5, 0}, 0, 2, false},
    };
    for (const Case& c : cases) {
        const Move move = board.slide(c.from, c.layer, c.d);
        EXPECT_EQ(move.to, c.to) << c.what;
        EXPECT_EQ(move.cells, c.cells) << c.what;
        EXPECT_EQ(move.layerAfter, c.layerAfter) << c.what;
        EXPECT_EQ(move.escapes, c.escapes) << c.what;
    }
}

// The shortest way out by a breadth-first search over (cell, layer): the swipes, or none.
std::vector<glm::ivec2> shortestSolution(const KeyMazeBoard& board) {
    using State = std::tuple<int, int, int>;
    const State start{0, 0, 0};
    // Serves both as the set of states already reached and as the trail back: each state maps to
    // the one it was first reached from and the swipe that led there.
    std::map<State, std::pair<State, glm::ivec2>> cameFrom;
    // States leave from the front and join at the back, so they are expanded in order of swipes
    // used, and the first escape found is a shortest one.
    std::deque<State> open{start};
    // The start is entered as its own predecessor, so that a slide back to it is not queued again.
    // Its zero swipe is never read, because the walk back stops at the start.
    cameFrom[start] = {start, {0, 0}};
    while (!open.empty()) {
        const State s = open.front();
        open.pop_front();
        const glm::ivec2 at{std::get<0>(s), std::get<1>(s)};
        for (glm::ivec2 d : {RIGHT, LEFT, UP, DOWN}) {
            const Move move = board.slide(at, std::get<2>(s), d);
            // Tested before the state is stored, because an escape ends outside the board and is
            // not a cell to search from.
            if (move.escapes) {
                std::vector<glm::ivec2> swipes{d};
                // Rebuilds the path from its end: the escaping swipe is already in the list, and
                // the swipe that led to each earlier state goes in front of it. An escape straight
                // from the start skips the loop and gives one swipe.
                for (State back = s; back != start; back = cameFrom[back].first)
                    swipes.insert(swipes.begin(), cameFrom[back].second);
                return swipes;
            }
            const State next{move.to.x, move.to.y, move.layerAfter};
            // This also drops blocked swipes: a move of no cells on the same layer leads back to
            // the state being expanded. Without the check the search would go round in circles.
            if (cameFrom.count(next)) continue;
            cameFrom[next] = {s, d};
            open.push_back(next);
        }
    }
    // Empty can only mean that there is no way out, since a solution holds at least the escaping
    // swipe.
    return {};
}

TEST_F(KeyMazeTest, TheGarageBoardCanBeSolvedInTwentyTwoSwipes) {
    const std::vector<glm::ivec2> swipes = shortestSolution(board);
    // 22 is the least number of swipes, so a layout change that opens a shorter way fails here
    // just as one that closes the board does.
    EXPECT_EQ(swipes.size(), 22u);
}

TEST(KeyMazeLayout, RowsOfTheWrongSizeOrUnknownCellsAreRefused) {
    std::string error;
    const std::vector<std::string> good(10, "000000");
    EXPECT_TRUE(KeyMazeBoard::fromRows({good}, error).has_value());
    std::vector<std::string> shortRow = good;
    shortRow[3] = "00000";
    // The good layer comes first, so the message has to say layer 1: layers and rows are both
    // counted from 0.
    EXPECT_FALSE(KeyMazeBoard::fromRows({good, shortRow}, error).has_value());
    EXPECT_EQ(error, "layer 1, row 3: \"00000\" is not 6 cells");
    std::vector<std::string> badCell = good;
    // Two characters differ from the zeros, and the message is expected to name the first from the
    // left.
    badCell[0] = "00700x";
    EXPECT_FALSE(KeyMazeBoard::fromRows({badCell}, error).has_value());
    EXPECT_EQ(error, "layer 0, row 0: unknown cell '7'");
    // Nine rows of the right width: the number of rows is checked as well as their length.
    EXPECT_FALSE(KeyMazeBoard::fromRows({std::vector<std::string>(9, "000000")}, error).has_value());
}

// The puzzle on a board of its own, driven by finger swipes through the engine's gesture path.
class KeyMazeSwipeTest : public KeyMazeTest {
protected:
    KeyMazeSwipeTest() {
        GameModel& model = GameModel::Instance();
        // The model is one instance shared by the tests in this process, so it is replaced before
        // use. A solved trigger left by an earlier test would break the check that it is still
        // unset before the last swipe.
        model = GameModel();
        model.setStore(std::make_shared<MemoryRecordStore>());
        model.InitByDefault();

        Node* boardNode = runner.scene().createNode("Board");
        swipes = boardNode->addComponent<FourWaySwipe>();
        puzzle = boardNode->addComponent<GKeyPuzzleLogic>();
        puzzle->puzzleLevels = board;
        key = runner.scene().createNode("Key", boardNode);
        // The position in levelTiles is the layer number, which shownLayer() relies on.
        for (int i = 0; i < 3; ++i) puzzle->levelTiles.push_back(runner.scene().createNode("Layer", boardNode));
        exit = runner.scene().createNode("Exit", boardNode);
        arrows = runner.scene().createNode("i_F__KeyBoardPuzzleSolved", boardNode);
        // The arrows start disabled and hidden, so the solving test can tell that the puzzle
        // switched them on.
        arrows->addComponent<RoomProperties>()->Enable = false;
        arrows->setActive(false);
        puzzle->KeyTile = key;
        puzzle->EndLevel = exit;
        puzzle->SolvedArrows = arrows;
        runner.step();
        puzzle->ResetPuzzle();
        puzzle->ActivatePuzzle();
        runner.step();
    }

    void swipe(glm::ivec2 d) {
        const glm::vec2 centre = runner.screenSize() * 0.5f;
        // Screen y is up, like grid y on the board.
        runner.swipe(centre, centre + glm::vec2(d) * 300.0f);
    }
    // Longer than the longest slide: nine cells up the board at 50 ms each take 0.45 s. A swipe
    // sent earlier would be ignored.
    void settle() { runner.runFor(0.6); }
    // The index of the first active layer drawing, or -1 when all are hidden, as they are once the
    // puzzle is solved.
    int shownLayer() const {
        for (size_t i = 0; i < puzzle->levelTiles.size(); ++i)
            if (puzzle->levelTiles[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }

    FourWaySwipe* swipes = nullptr;
    GKeyPuzzleLogic* puzzle = nullptr;
    Node* key = nullptr;
    Node* exit = nullptr;
    Node* arrows = nullptr;
};

TEST_F(KeyMazeSwipeTest, AResetShowsTheFirstLayerWithTheKeyAtTheStart) {
    EXPECT_EQ(shownLayer(), 0);
    EXPECT_EQ(puzzle->currentLevel(), 0);
    EXPECT_EQ(key->localPosition(), GKeyPuzzleLogic::startPosition);
    EXPECT_FALSE(exit->activeSelf());
}

TEST_F(KeyMazeSwipeTest, ASwipeSlidesTheKeyAtOneCellPerFiftyMilliseconds) {
    swipe(RIGHT);
    // Three cells take 0.15 s, so after 0.1 s the key must still be short of its last cell.
    runner.runFor(0.1);
    EXPECT_LT(key->localPosition().x, GKeyPuzzleLogic::cellPosition({3, 0}).x - 0.01f) << "still sliding";
    puzzle->FingerSwipe({0.0f, 1.0f});  // a swipe while the key slides is ignored
    // Brings the time to 0.17 s, just past the end of the slide. Had the upward swipe been
    // accepted, the key would not be resting at (3, 0).
    runner.runFor(0.07);
    EXPECT_EQ(puzzle->currentPosition(), glm::ivec2(3, 0));
    const glm::vec3 at = key->localPosition();
    // Column 0 is at x = -0.53 and columns are 0.202 apart, so column 3 is at 0.076.
    EXPECT_NEAR(at.x, -0.53f + 3 * 0.202f, 1e-4f);
    EXPECT_NEAR(at.z, -0.927f, 1e-4f);
}

TEST_F(KeyMazeSwipeTest, TheSwipeInputIsOnOnlyWhileActivated) {
    puzzle->DeactivatePuzzle();
    swipe(RIGHT);
    settle();
    EXPECT_EQ(puzzle->currentPosition(), glm::ivec2(0, 0));
    puzzle->ActivatePuzzle();
    swipe(RIGHT);
    settle();
    EXPECT_EQ(puzzle->currentPosition(), glm::ivec2(3, 0));
}

TEST_F(KeyMazeSwipeTest, AResetAfterAFewMovesBringsTheKeyAndTheFirstLayerBack) {
    for (glm::ivec2 d : {RIGHT, UP, LEFT, UP, RIGHT, UP}) {
        swipe(d);
        settle();
    }
    // Makes sure that there is something to undo: without a changed layer and position the checks
    // after the reset would prove nothing.
    ASSERT_EQ(shownLayer(), 1);
    ASSERT_EQ(puzzle->currentPosition(), glm::ivec2(3, 6));
    puzzle->ResetPuzzle();
    settle();
    EXPECT_EQ(puzzle->currentPosition(), glm::ivec2(0, 0));
    EXPECT_EQ(key->localPosition(), GKeyPuzzleLogic::startPosition);
    EXPECT_EQ(shownLayer(), 0);
    EXPECT_EQ(puzzle->currentLevel(), 0);
}

TEST_F(KeyMazeSwipeTest, TheShortestWayOutSolvesThePuzzleAndSavesIt) {
    const std::vector<glm::ivec2> solution = shortestSolution(board);
    ASSERT_FALSE(solution.empty());
    // Stops one swipe short, so that the state just before the escape can be checked: layer 2 is
    // showing and nothing has been saved yet.
    for (size_t i = 0; i + 1 < solution.size(); ++i) {
        swipe(solution[i]);
        settle();
    }
    EXPECT_EQ(shownLayer(), 2);
    EXPECT_FALSE(GameModel::Instance().GetRoomTrigger(RoomLogicKey::GARAGE_KEY_PUZZLE_SOLVED));
    swipe(solution.back());
    settle();
    EXPECT_TRUE(puzzle->isSolved());
    EXPECT_TRUE(GameModel::Instance().GetRoomTrigger(RoomLogicKey::GARAGE_KEY_PUZZLE_SOLVED));
    EXPECT_EQ(shownLayer(), -1) << "every layer drawing is hidden";
    EXPECT_TRUE(exit->activeSelf());
    EXPECT_TRUE(arrows->activeSelf());
    EXPECT_TRUE(arrows->getComponent<RoomProperties>()->Enable);
    EXPECT_FALSE(swipes->enabled()) << "the swipe input is off once solved";
    // The key comes to rest in column 6, one past the last column of the board, at x = 0.682.
    EXPECT_NEAR(key->localPosition().x, -0.53f + 6 * 0.202f, 1e-4f);
}

}  // namespace
}  // namespace bl
