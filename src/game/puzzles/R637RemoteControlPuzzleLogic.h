// The control panel of room 637: a keypad types a route of single-letter moves (F, B, L, R) for a small
// machine on a hidden 13 × 13 grid, limited by the steps the inserted expansion cards grant; COMPILE runs
// it one move every half second. The panel shows a 5 × 5 window of the grid round the machine. Reaching
// one of the four artifacts reports it to the room, which opens a cell.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;
class Node;
class Text;

class R637RemoteControlPuzzleLogic : public Cloneable<R637RemoteControlPuzzleLogic, PuzzleRoot> {
public:
    enum class PanelButton { COMPILE = 0, BACK = 1, L = 2, R = 3, F = 4, B = 5 };

    static constexpr int chunkSize = 5;
    static constexpr int fullMapSize = 13;
    static constexpr int STEPS_PER_CARD = 4;
    static constexpr float FIRST_STEP_DELAY = 1.2f;
    static constexpr float STEP_INTERVAL = 0.5f;
    static constexpr float RESTORE_DELAY = 2.2f;
    static constexpr const char* EMPTY_ROUTE_TEXT = "enter path code";
    static constexpr const char* CELL_UNLOCKED_TEXT = "cell unlocked";

    // 0 wall, 1 floor, 2…5 artifact 1…4 (on floor), indexed [x][y].
    using ZoneMap = std::array<std::array<int, fullMapSize>, fullMapSize>;
    // The grid every puzzle object starts from.
    static const ZoneMap& DefaultZoneMap();
    static constexpr glm::ivec2 defPosition{2, 6};
    // A move's offset: F is x + 1, B x − 1, L y + 1, R y − 1; any other letter stays.
    static glm::ivec2 MoveOf(char letter);
    // Runs of equal letters as count and letter, the count left out for 1: FFRRB → 2F2RB.
    static std::string convertToShortPathString(std::string_view route);
    static char LetterOf(PanelButton button);

    std::string_view typeName() const override { return "R637RemoteControlPuzzleLogic"; }
    // "ControlCodeText1", "ControlCodeText2", "ControlStepsCountText" (objects with a Text), "MachineDot",
    // "PowerDot", "MapHolder", "FloorPart", "WallPart", "cellSpacing" (window cell pitch in MapHolder units).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // A keypad key was tapped (the key carries an R637RemoteControlButton).
    void OnButtonPress(Node* button);
    void SetCallback(std::function<void(int)> callback) { puzzleCallback = std::move(callback); }
    // Four more steps for the route.
    void AddSteps();
    // Ends a run or starts the puzzle: the machine back at its start, the route of before, the window redrawn.
    void RestorePuzzle();
    bool IsCompileInProgress() const { return compileInProgress; }

    int StepBudget() const { return currentStepCount; }
    const std::string& Route() const { return currentWayCode; }
    glm::ivec2 MachinePosition() const { return currentPosition; }
    int ZoneAt(glm::ivec2 cell) const;

    Handle<Text> ControlCodeText1;
    Handle<Text> ControlCodeText2;
    Handle<Text> ControlStepsCountText;
    Handle<Node> MachineDot;
    Handle<Node> PowerDot;
    Handle<Node> MapHolder;
    Handle<Node> FloorPart;
    Handle<Node> WallPart;
    float cellSpacing = 0.7f;
    std::function<void(int)> puzzleCallback;

protected:
    void OnDestroy() override;

private:
    void changePathString(std::string_view symbol);
    void refreshDisplays();
    void onePuzzleStep();
    void buildMapChunk();
    void clearMapChunk();
    void redrawWindow();
    void removeArtifactMarker(int zoneValue);

    bool compileInProgress = false;
    bool isDestroyed = false;
    int currentStepCount = 0;
    std::string currentWayCode;
    std::string previousWayCode;
    glm::ivec2 currentPosition = defPosition;
    ZoneMap zoneMap = DefaultZoneMap();
    glm::vec3 machineRestScale{1.0f};
    bool machineRestScaleKnown = false;
};

// One key of the program keypad.
class R637RemoteControlButton : public Cloneable<R637RemoteControlButton> {
public:
    std::string_view typeName() const override { return "R637RemoteControlButton"; }
    // "ButtonIndex": "COMPILE", "BACK", "L", "R", "F" or "B".
    void readFields(FieldReader& reader);

    R637RemoteControlPuzzleLogic::PanelButton ButtonIndex = R637RemoteControlPuzzleLogic::PanelButton::COMPILE;
};

}  // namespace bl
