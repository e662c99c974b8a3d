// Room 637's route panel: the short form of a route, editing within the step budget, a run across the
// grid (walls, artifacts, the machine's return) and the window drawn round the machine; and a search over
// the grid showing that each artifact's shortest route fits the budget of the cards found before it.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Text.h"
#include "game/puzzles/R637RemoteControlPuzzleLogic.h"
#include "unit/rooms/RoomViewFixture.h"

namespace bl {
namespace {

using Puzzle = R637RemoteControlPuzzleLogic;
using Button = Puzzle::PanelButton;

TEST(R637ShortForm, RunsOfEqualLettersAreCounted) {
    const std::map<std::string, std::string> cases{
        {"", ""},
        {"F", "F"},
        {"FLLL", "F3L"},
        {"FFRRB", "2F2RB"},
        {"FLF", "FLF"},
        {"LLLLLLLLLLLL", "12L"},
        {"BBBBFFFF", "4B4F"},
    };
    for (const auto& [route, shortForm] : cases) EXPECT_EQ(Puzzle::convertToShortPathString(route), shortForm) << route;
}

// The shortest route from the start to a cell, by a breadth-first search over the grid's floor.
std::optional<std::string> shortestRoute(glm::ivec2 target) {
    const Puzzle::ZoneMap& grid = Puzzle::DefaultZoneMap();
    std::map<std::pair<int, int>, std::string> seen{{{Puzzle::defPosition.x, Puzzle::defPosition.y}, ""}};
    std::deque<glm::ivec2> open{Puzzle::defPosition};
    while (!open.empty()) {
        const glm::ivec2 at = open.front();
        open.pop_front();
        const std::string route = seen[{at.x, at.y}];
        if (at == target) return route;
        for (char letter : std::string("FBLR")) {
            const glm::ivec2 next = at + Puzzle::MoveOf(letter);
            if (next.x < 0 || next.y < 0 || next.x >= Puzzle::fullMapSize || next.y >= Puzzle::fullMapSize) continue;
            if (grid[next.x][next.y] == 0 || seen.count({next.x, next.y})) continue;
            seen[{next.x, next.y}] = route + letter;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

std::map<int, glm::ivec2> artifactCells() {
    std::map<int, glm::ivec2> cells;
    const Puzzle::ZoneMap& grid = Puzzle::DefaultZoneMap();
    for (int x = 0; x < Puzzle::fullMapSize; ++x)
        for (int y = 0; y < Puzzle::fullMapSize; ++y)
            if (grid[x][y] >= 2) cells[grid[x][y] - 1] = {x, y};
    return cells;
}

TEST(R637Grid, EveryArtifactIsReachableWithinTheBudgetOfTheCardsBeforeIt) {
    const std::map<int, glm::ivec2> cells = artifactCells();
    ASSERT_EQ(cells.size(), 4u);
    for (const auto& [artifact, cell] : cells) {
        const std::optional<std::string> route = shortestRoute(cell);
        ASSERT_TRUE(route) << "artifact " << artifact;
        // Artifact k is reached with k cards in the slot: 4 steps per card.
        EXPECT_LE(static_cast<int>(route->size()), artifact * Puzzle::STEPS_PER_CARD) << "artifact " << artifact;
        // And it needs them all: fewer cards would not do.
        EXPECT_GT(static_cast<int>(route->size()), (artifact - 1) * Puzzle::STEPS_PER_CARD) << "artifact " << artifact;
    }
}

TEST(R637Grid, TheBorderIsWallTwoCellsThick) {
    const Puzzle::ZoneMap& grid = Puzzle::DefaultZoneMap();
    for (int x = 0; x < Puzzle::fullMapSize; ++x)
        for (int y = 0; y < Puzzle::fullMapSize; ++y)
            if (x < 2 || y < 2 || x > Puzzle::fullMapSize - 3 || y > Puzzle::fullMapSize - 3) {
                EXPECT_EQ(grid[x][y], 0) << x << "," << y;
            }
}

// A panel built in the scene: three labels, the machine marker, the window holder and the cell templates,
// and one key per button.
class R637PanelTest : public RoomViewFixture {
protected:
    R637PanelTest() {
        EXPECT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
        Node* root = engine().scene().createNode("Panel");
        puzzle = root->addComponent<Puzzle>();
        puzzle->ControlCodeText1 = label(root, "Code1");
        puzzle->ControlCodeText2 = label(root, "Code2");
        puzzle->ControlStepsCountText = label(root, "Steps");
        puzzle->MachineDot = root->createChild("MachineDot");
        puzzle->MapHolder = root->createChild("MapHolder");
        for (const char* name : {"FloorPart", "WallPart", "PowerDot"}) {
            Node* part = root->createChild(name);
            part->setActive(false);
            if (std::string(name) == "FloorPart") puzzle->FloorPart = part;
            if (std::string(name) == "WallPart") puzzle->WallPart = part;
            if (std::string(name) == "PowerDot") puzzle->PowerDot = part;
        }
        for (Button b : {Button::COMPILE, Button::BACK, Button::L, Button::R, Button::F, Button::B}) {
            Node* key = root->createChild("Key" + std::to_string(static_cast<int>(b)));
            key->addComponent<R637RemoteControlButton>()->ButtonIndex = b;
            keys[b] = key;
        }
        puzzle->SetCallback([this](int artifact) {
            reported.push_back(artifact);
            GameModel::Instance().SetRoomTrigger("AnomalyTaken" + std::to_string(artifact), true);
        });
        frame();
    }

    static Text* label(Node* root, const char* name) { return root->createChild(name)->addComponent<Text>(); }

    void cards(int count) {
        for (int i = 0; i < count; ++i) puzzle->AddSteps();
        puzzle->RestorePuzzle();
    }
    // Presses a key and lets its press motion end, so the next press is not ignored.
    void press(Button b) {
        puzzle->OnButtonPress(keys[b]);
        wait(0.25);
    }
    void type(const std::string& route) {
        for (char c : route) press(c == 'F' ? Button::F : c == 'B' ? Button::B : c == 'L' ? Button::L : Button::R);
    }
    // COMPILE, then the whole run and the machine's return.
    void run() {
        press(Button::COMPILE);
        EXPECT_TRUE(puzzle->IsCompileInProgress());
        wait(1.2 + 0.5 * (puzzle->Route().size() + 1) + 2.5);
        EXPECT_FALSE(puzzle->IsCompileInProgress());
    }
    std::string shown() const { return puzzle->ControlCodeText1->text(); }
    std::string steps() const { return puzzle->ControlStepsCountText->text(); }
    int plays(const std::string& clip) const {
        int n = 0;
        for (const PlayRecord& p : engine().audio().playLog()) n += p.clip.find(clip) != std::string::npos;
        return n;
    }
    Node* window(const std::string& name) const { return puzzle->MapHolder->findChild(name); }

    Puzzle* puzzle = nullptr;
    std::map<Button, Node*> keys;
    std::vector<int> reported;
};

TEST_F(R637PanelTest, AnEmptyRouteAsksForACodeAndTheCounterShowsTheBudget) {
    cards(2);
    EXPECT_EQ(shown(), "enter path code");
    EXPECT_EQ(puzzle->ControlCodeText2->text(), "enter path code");
    EXPECT_EQ(steps(), "8");
}

TEST_F(R637PanelTest, EditingStaysWithinTheBudget) {
    struct Case {
        int cards;
        std::string typed;
        int backs;
        std::string route, display, left;
    };
    const std::vector<Case> cases{
        {0, "F", 0, "", "enter path code", "0"},  // no card, no step
        {1, "FLLL", 0, "FLLL", "F3L", "0"},       // the first artifact's route fills a card
        {1, "FLLL", 1, "FLL", "F2L", "1"},        // BACK takes the last letter
        {1, "FLLLF", 0, "FLLL", "F3L", "0"},      // a letter beyond the budget is ignored
        {1, "", 1, "", "enter path code", "4"},   // BACK on an empty route does nothing
        {2, "FFRRB", 0, "FFRRB", "2F2RB", "3"},  {4, "FLLFFFFLLFFFRRRB", 0, "FLLFFFFLLFFFRRRB", "F2L4F2L3F3RB", "0"},
    };
    for (const Case& c : cases) {
        while (!puzzle->Route().empty()) press(Button::BACK);
        const int extra = c.cards * Puzzle::STEPS_PER_CARD - puzzle->StepBudget();
        ASSERT_GE(extra, 0) << "the cases go up in cards: the budget only grows";
        for (int i = 0; i < extra / Puzzle::STEPS_PER_CARD; ++i) puzzle->AddSteps();
        type(c.typed);
        for (int i = 0; i < c.backs; ++i) press(Button::BACK);
        EXPECT_EQ(puzzle->Route(), c.route) << c.typed;
        EXPECT_EQ(shown(), c.display) << c.typed;
        EXPECT_EQ(steps(), c.left) << c.typed;
    }
}

TEST_F(R637PanelTest, EachArtifactsRouteReachesItWithItsCards) {
    const std::vector<std::string> routes{"FLLL", "FRRFFRRB", "FLLFFFFRRRFF", "FLLFFFFLLFFFRRRB"};
    for (int artifact = 1; artifact <= 4; ++artifact) {
        puzzle->AddSteps();
        while (!puzzle->Route().empty()) press(Button::BACK);
        type(routes[artifact - 1]);
        ASSERT_EQ(puzzle->Route(), routes[artifact - 1]);
        reported.clear();
        run();
        EXPECT_EQ(reported, std::vector<int>{artifact}) << routes[artifact - 1];
        // The route survives the run and the machine is back at the start.
        EXPECT_EQ(puzzle->Route(), routes[artifact - 1]);
        EXPECT_EQ(puzzle->MachinePosition(), Puzzle::defPosition);
    }
}

TEST_F(R637PanelTest, ReachingAnArtifactSaysSoAndItsMarkerIsRemoved) {
    cards(1);
    type("FLLL");
    press(Button::COMPILE);
    wait(1.2 + 0.5 * 3 + 0.05);  // the fourth move has just been made
    EXPECT_EQ(puzzle->MachinePosition(), glm::ivec2(3, 9));
    EXPECT_EQ(puzzle->ControlCodeText2->text(), "cell unlocked");
    EXPECT_NE(window("Dot_2"), nullptr) << "the marker under the machine, until its removal plays";
    EXPECT_EQ(plays("ComputerOn"), 1);
}

TEST_F(R637PanelTest, ATakenArtifactIsPlainFloor) {
    GameModel::Instance().SetRoomTrigger("AnomalyTaken1", true);
    cards(1);
    type("FLLL");
    run();
    EXPECT_TRUE(reported.empty());
}

TEST_F(R637PanelTest, AMoveIntoAWallUsesUpItsLetterAndTheMachineStays) {
    cards(1);
    type("BRRF");  // back and right from the start are wall; forward is floor
    press(Button::COMPILE);
    wait(1.2 + 0.5 * 2 + 0.05);
    EXPECT_EQ(puzzle->MachinePosition(), Puzzle::defPosition);
    EXPECT_EQ(plays("DroneGet"), 3);
    EXPECT_EQ(puzzle->Route(), "F") << "the run eats the route from the front";
    wait(0.5);
    EXPECT_EQ(puzzle->MachinePosition(), glm::ivec2(3, 6));
}

TEST_F(R637PanelTest, KeysDoNothingWhileARouteRuns) {
    cards(1);
    type("FL");
    press(Button::COMPILE);
    press(Button::L);
    press(Button::BACK);
    EXPECT_EQ(puzzle->Route(), "FL");
    EXPECT_EQ(plays("ClickInGame"), 5) << "the keys still click";
}

TEST_F(R637PanelTest, CompileWithAnEmptyRouteGoesStraightToTheReturn) {
    cards(1);
    press(Button::COMPILE);
    wait(1.2 + 0.1 + 2.5);
    EXPECT_FALSE(puzzle->IsCompileInProgress());
    EXPECT_EQ(shown(), "enter path code");
}

TEST_F(R637PanelTest, TheWindowShowsTheFiveByFiveCellsRoundTheMachine) {
    cards(1);
    frame();  // the previous window's cells are gone at the end of a frame
    EXPECT_NE(window("Wall22_1"), nullptr) << "the start cell is floor";
    EXPECT_NE(window("Wall00_0"), nullptr) << "two cells back and right of the start is wall";
    EXPECT_NE(window("Wall12_0"), nullptr);
    EXPECT_NE(window("Wall32_1"), nullptr) << "one forward is floor";
    int cells = 0;
    for (size_t i = 0; i < puzzle->MapHolder->childCount(); ++i)
        cells += puzzle->MapHolder->child(i)->name().rfind("Wall", 0) == 0;
    EXPECT_EQ(cells, 25);
    // Artifact 1 (value 2) is three cells away: outside the window from the start, inside one step on.
    EXPECT_EQ(window("Dot_2"), nullptr);
}

TEST_F(R637PanelTest, LeavingTheRoomEndsARunningRoute) {
    cards(1);
    type("FLLL");
    press(Button::COMPILE);
    wait(1.3);
    engine().scene().destroy(puzzle->node());
    wait(3.0);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace bl
