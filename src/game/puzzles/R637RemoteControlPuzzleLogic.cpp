// The remote-control puzzle of room 637: route editing, the short form shown on the panel, the run of a
// route across the grid and the 5 × 5 window drawn round the machine.
#include "game/puzzles/R637RemoteControlPuzzleLogic.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"

namespace bl {
namespace {

using Puzzle = R637RemoteControlPuzzleLogic;

constexpr float PRESS_DEPTH = 0.07f;
constexpr float PRESS_TIME = 0.1f;
constexpr float FADE_DELAY = 0.5f;
constexpr float FADE_TIME = 0.4f;
constexpr float GROW_DELAY = 0.2f;
constexpr float GROW_TIME = 0.5f;
// Must stay below STEP_INTERVAL: the next step may redraw the window, and the marker being removed
// would go with the old one.
constexpr float MARKER_REMOVE_DELAY = 0.1f;
constexpr int WALL = 0;
// Cell values from here up are artifacts; value − 1 is the number passed to the callback and used
// in the AnomalyTaken triggers.
constexpr int FIRST_ARTIFACT = 2;

TweenSystem* tweens() {
    Engine* engine = Engine::currentOrNull();
    return engine ? &engine->tweens() : nullptr;
}

// The machine shrinks to a flat line and grows back: the marker's rest scale squeezed on x and y.
glm::vec3 folded(glm::vec3 rest) { return {0.0f, 0.0f, rest.z * 2.0f}; }

bool inside(glm::ivec2 cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < Puzzle::fullMapSize && cell.y < Puzzle::fullMapSize;
}

}  // namespace

// The first index is x, so each row below is one x and its columns are y. Walls two cells deep
// ring the grid, which keeps the 5 × 5 window round a walkable cell inside it. From the start (2,
// 6) the route FLLL passes (3, 6), (3, 7) and (3, 8) and ends on the 2 at (3, 9), artifact 1.
const Puzzle::ZoneMap& Puzzle::DefaultZoneMap() {
    static const ZoneMap map{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 0, 0, 0},
        {0, 0, 3, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0},
        {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0},
        {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0},
        {0, 0, 1, 0, 0, 4, 0, 5, 0, 0, 1, 0, 0},
        {0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }};
    return map;
}

glm::ivec2 Puzzle::MoveOf(char letter) {
    switch (letter) {
        case 'F':
            return {1, 0};
        case 'B':
            return {-1, 0};
        case 'L':
            return {0, 1};
        case 'R':
            return {0, -1};
        default:
            return {0, 0};
    }
}

// Jumps from run to run, so FLLL becomes F3L. The result is for display only; the stored route
// keeps one letter per step, which the budget check and the run rely on.
std::string Puzzle::convertToShortPathString(std::string_view route) {
    std::string shortForm;
    for (size_t i = 0; i < route.size();) {
        size_t run = 1;
        while (i + run < route.size() && route[i + run] == route[i]) ++run;
        if (run > 1) shortForm += std::to_string(run);
        shortForm += route[i];
        i += run;
    }
    return shortForm;
}

char Puzzle::LetterOf(PanelButton button) {
    switch (button) {
        case PanelButton::L:
            return 'L';
        case PanelButton::R:
            return 'R';
        case PanelButton::F:
            return 'F';
        case PanelButton::B:
            return 'B';
        default:
            return '\0';
    }
}

void Puzzle::readFields(FieldReader& reader) {
    reader.readComponent("ControlCodeText1", ControlCodeText1);
    reader.readComponent("ControlCodeText2", ControlCodeText2);
    reader.readComponent("ControlStepsCountText", ControlStepsCountText);
    reader.read("MachineDot", MachineDot);
    reader.read("PowerDot", PowerDot);
    reader.read("MapHolder", MapHolder);
    reader.read("FloorPart", FloorPart);
    reader.read("WallPart", WallPart);
    reader.read("cellSpacing", cellSpacing);
}

void Puzzle::remapReferences(const ReferenceMap& map) {
    map.remap(ControlCodeText1);
    map.remap(ControlCodeText2);
    map.remap(ControlStepsCountText);
    map.remap(MachineDot);
    map.remap(PowerDot);
    map.remap(MapHolder);
    map.remap(FloorPart);
    map.remap(WallPart);
}

// The delayed step and the delayed restore test this flag before they go on.
void Puzzle::OnDestroy() { isDestroyed = true; }

// Cells off the grid read as wall, which stops the machine at the edge and lets buildMapChunk ask
// for a window cell without a range check.
int Puzzle::ZoneAt(glm::ivec2 cell) const { return inside(cell) ? zoneMap[cell.x][cell.y] : WALL; }

void Puzzle::OnButtonPress(Node* button) {
    TweenSystem* t = tweens();
    // A key that is still moving takes no new tap: the press is a relative move, and a second one
    // begun midway would start from a displaced position.
    if (!button || (t && t->isTweening(button))) return;
    if (t) t->moveLocalY(button, -PRESS_DEPTH, PRESS_TIME).setRelative().loops(2).ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::ClickInGame, true);
    // During a run the keys still move and click, but the route is left alone because the steps
    // are consuming it.
    if (compileInProgress) return;
    const auto* key = button->getComponent<R637RemoteControlButton>();
    if (!key) return;
    switch (key->ButtonIndex) {
        case PanelButton::COMPILE:
            compileInProgress = true;
            previousWayCode = currentWayCode;
            PlayPuzzleSound(AudioList::DoorBeep, true);
            After(FIRST_STEP_DELAY, [this] { onePuzzleStep(); });
            break;
        case PanelButton::BACK:
            changePathString("");
            break;
        default:
            changePathString(std::string(1, LetterOf(key->ButtonIndex)));
            break;
    }
}

void Puzzle::AddSteps() {
    currentStepCount += STEPS_PER_CARD;
    refreshDisplays();
}

// An empty symbol removes one letter: the last while editing, the first during a run, when that
// step is used up. A letter is added only while the route is shorter than the budget; with 4 steps
// a fifth letter is dropped.
void Puzzle::changePathString(std::string_view symbol) {
    if (symbol.empty()) {
        if (currentWayCode.empty()) return;
        if (compileInProgress)
            currentWayCode.erase(0, 1);
        else
            currentWayCode.pop_back();
    } else if (static_cast<int>(currentWayCode.size()) < currentStepCount) {
        currentWayCode += symbol;
    }
    refreshDisplays();
}

// The prompt appears only outside a run, so a route used up by the machine shows as blank. The
// count is the budget minus the letters left: with 8 steps and FLLL typed it shows 4, and it
// climbs back to 8 as the run consumes them.
void Puzzle::refreshDisplays() {
    std::string shown = convertToShortPathString(currentWayCode);
    if (shown.empty() && !compileInProgress) shown = EMPTY_ROUTE_TEXT;
    if (Text* text = ControlCodeText1.get()) text->setText(shown);
    if (Text* text = ControlCodeText2.get()) text->setText(shown);
    if (Text* text = ControlStepsCountText.get())
        text->setText(std::to_string(currentStepCount - static_cast<int>(currentWayCode.size())));
}

// Makes one move and schedules the next, until a call finds the route empty; that one folds the
// machine away and leaves the reset to RestorePuzzle. compileInProgress stays set until then,
// which keeps the route locked against the keypad.
void Puzzle::onePuzzleStep() {
    if (isDestroyed) return;
    TweenSystem* t = tweens();
    if (currentWayCode.empty()) {
        if (Node* machine = MachineDot.get(); machine && t) {
            // Read once, before the first fold; a later reading could take the folded scale for
            // the rest scale.
            if (!machineRestScaleKnown) {
                machineRestScale = machine->localScale();
                machineRestScaleKnown = true;
            }
            t->scaleLocal(machine, folded(machineRestScale), FADE_TIME).delay(FADE_DELAY).ease(Easing::InSine);
        }
        After(RESTORE_DELAY, [this] {
            if (!isDestroyed) RestorePuzzle();
        });
        return;
    }
    const char letter = currentWayCode.front();
    // Erases the letter just read, since a run is in progress; a move into a wall therefore still
    // uses its letter.
    changePathString("");
    const glm::ivec2 previous = currentPosition;
    currentPosition += MoveOf(letter);
    const int cell = ZoneAt(currentPosition);
    if (cell == WALL) {
        currentPosition = previous;
        PlayPuzzleSound(AudioList::DroneGet, true);
    } else {
        redrawWindow();
        PlayPuzzleSound(AudioList::DroneStep, true);
        if (cell >= FIRST_ARTIFACT) {
            if (puzzleCallback) puzzleCallback(cell - 1);
            // Replaces the route text until the next refreshDisplays, which comes at the latest
            // with the next move or, if this was the last one, with the restore.
            if (Text* text = ControlCodeText2.get()) text->setText(CELL_UNLOCKED_TEXT);
            After(MARKER_REMOVE_DELAY, [this, cell] { removeArtifactMarker(cell); });
            PlayPuzzleSound(AudioList::ComputerOn, true);
        }
    }
    After(STEP_INTERVAL, [this] { onePuzzleStep(); });
}

void Puzzle::removeArtifactMarker(int zoneValue) {
    Node* holder = MapHolder.get();
    Node* marker = holder ? holder->findChild("Dot_" + std::to_string(zoneValue)) : nullptr;
    if (Animator* animator = marker ? marker->getComponent<Animator>() : nullptr) animator->SetTrigger("isRemoved");
}

void Puzzle::RestorePuzzle() {
    compileInProgress = false;
    // The added character is there to be removed: the run flag is already off, so changePathString
    // pops it and refreshes the displays. Without it an empty previous route would return early
    // and leave the old text standing.
    currentWayCode = previousWayCode + "0";
    changePathString("");
    currentPosition = defPosition;
    if (Node* machine = MachineDot.get()) {
        if (!machineRestScaleKnown) {
            machineRestScale = machine->localScale();
            machineRestScaleKnown = true;
        }
        if (TweenSystem* t = tweens())
            t->scaleLocal(machine, machineRestScale, GROW_TIME)
                .from(folded(machineRestScale))
                .delay(GROW_DELAY)
                .ease(Easing::OutBack);
    }
    redrawWindow();
}

void Puzzle::redrawWindow() {
    clearMapChunk();
    buildMapChunk();
}

void Puzzle::clearMapChunk() {
    Node* holder = MapHolder.get();
    Engine* engine = Engine::currentOrNull();
    if (!holder || !engine) return;
    // Renamed first: destruction waits for the end of the frame, and the new window reuses the names.
    for (size_t i = 0; i < holder->childCount(); ++i) {
        Node* cell = holder->child(i);
        cell->setName("gone");
        cell->setActive(false);
        engine->scene().destroy(cell);
    }
}

// Index i follows grid x and runs along local y, j follows grid y and runs along local x. With
// half = 2 and a spacing of 0.7, i = 0 and j = 4 is the cell at (−2, +2) from the machine, placed
// at (1.4, −1.4, 0).
void Puzzle::buildMapChunk() {
    Node* holder = MapHolder.get();
    Engine* engine = Engine::currentOrNull();
    if (!holder || !engine) return;
    const int half = chunkSize / 2;
    for (int i = 0; i < chunkSize; ++i) {
        for (int j = 0; j < chunkSize; ++j) {
            const glm::ivec2 at = currentPosition + glm::ivec2(i - half, j - half);
            int value = ZoneAt(at);
            const glm::vec3 place((j - half) * cellSpacing, (i - half) * cellSpacing, 0.0f);
            const Node* source = value != WALL ? FloorPart.get() : WallPart.get();
            if (source) {
                Node* cell = engine->scene().instantiate(*source, holder);
                cell->setName("Wall" + std::to_string(i) + std::to_string(j) + "_" + std::to_string(value));
                cell->setLocalPosition(place);
                cell->setLocalEulerAngles(glm::vec3(0.0f));
                cell->setActive(true);
            }
            // Cells off the grid read as WALL and stop here, so the write to zoneMap below stays
            // in range.
            if (value < FIRST_ARTIFACT) continue;
            const int artifact = value - 1;
            if (GameModel::Instance().GetRoomTrigger("AnomalyTaken" + std::to_string(artifact))) {
                zoneMap[at.x][at.y] = 1;  // taken: floor for the rest of this panel's life
                continue;
            }
            if (const Node* dot = PowerDot.get()) {
                Node* marker = engine->scene().instantiate(*dot, holder);
                marker->setName("Dot_" + std::to_string(value));
                marker->setLocalPosition(place);
                marker->setLocalEulerAngles(glm::vec3(0.0f));
                marker->setActive(true);
            }
        }
    }
}

void R637RemoteControlButton::readFields(FieldReader& reader) {
    using Button = R637RemoteControlPuzzleLogic::PanelButton;
    reader.readEnum("ButtonIndex", ButtonIndex,
                    {{"COMPILE", Button::COMPILE},
                     {"BACK", Button::BACK},
                     {"L", Button::L},
                     {"R", Button::R},
                     {"F", Button::F},
                     {"B", Button::B}});
}

}  // namespace bl
