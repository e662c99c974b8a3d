// The key maze's moves on the board: slides tweened cell by cell, layer drawings, the way out.
#include "game/puzzles/GKeyPuzzleLogic.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/FourWaySwipe.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/rooms/RoomProperties.h"

namespace bl {
namespace {

// Plays a sliding maze: a swipe is rounded to one grid step, the board works out the whole slide,
// and a tween carries the key there. currentPosition_ changes at once, but currentLevel_ follows
// changeLevelTo_ only on arrival, so a layer switch shows after the slide. Swipes are refused
// while the key moves, which keeps the two in step. An escaping move marks the maze solved
// straight away, and ResetPuzzle starts again.
TweenSystem& tweens() { return Engine::current().tweens(); }

void readLayout(FieldReader& reader, KeyMazeBoard& board) {
    std::string text;
    reader.readRaw("puzzleLevels", text);
    if (text.empty()) return;
    // Parsing is told not to throw; malformed text yields a discarded value, which is not an array
    // and so ends in the failure below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::vector<std::string>> rows;
    if (!json.is_array()) {
        reader.fail("field \"puzzleLevels\": expected a list of layers");
        return;
    }
    for (const nlohmann::json& layer : json) {
        if (!layer.is_array()) {
            reader.fail("field \"puzzleLevels\": each layer is a list of rows");
            return;
        }
        std::vector<std::string>& out = rows.emplace_back();
        for (const nlohmann::json& row : layer) {
            if (!row.is_string()) {
                reader.fail("field \"puzzleLevels\": each row is a string of digits");
                return;
            }
            out.push_back(row.get<std::string>());
        }
    }
    std::string error;
    // The board is replaced only when the whole layout has been accepted; after any failure it
    // keeps its former content.
    if (auto parsed = KeyMazeBoard::fromRows(rows, error))
        board = std::move(*parsed);
    else
        reader.fail("field \"puzzleLevels\": " + error);
}

}  // namespace

void GKeyPuzzleLogic::readFields(FieldReader& reader) {
    reader.read("KeyTile", KeyTile);
    reader.read("EndLevel", EndLevel);
    reader.read("SolvedArrows", SolvedArrows);
    reader.read("levelTiles", levelTiles);
    readLayout(reader, puzzleLevels);
}

void GKeyPuzzleLogic::remapReferences(const ReferenceMap& map) {
    map.remap(KeyTile);
    map.remap(EndLevel);
    map.remap(SolvedArrows);
    for (Handle<Node>& tile : levelTiles) map.remap(tile);
}

void GKeyPuzzleLogic::Awake() {
    if (FourWaySwipe* swipe = swipeInput())
        swipe->onSwiped.add([self = Handle<GKeyPuzzleLogic>(this)](glm::vec2 d) {
            // The swipe component can outlive the puzzle, so the listener goes through a handle
            // and does nothing once the puzzle is gone.
            if (GKeyPuzzleLogic* puzzle = self.get()) puzzle->FingerSwipe(d);
        });
}

FourWaySwipe* GKeyPuzzleLogic::swipeInput() const { return node() ? node()->getComponent<FourWaySwipe>() : nullptr; }

glm::vec3 GKeyPuzzleLogic::cellPosition(glm::ivec2 cell) {
    // Cell (2, 3) lies at x = −0.53 + 2 × 0.202 = −0.126 and z = −0.927 + 3 × 0.2 = −0.327; the
    // height stays 0.14.
    return {startPosition.x + static_cast<float>(cell.x) * oneStepSizeX, startPosition.y,
            startPosition.z + static_cast<float>(cell.y) * oneStepSizeY};
}

void GKeyPuzzleLogic::ResetPuzzle() {
    solved_ = false;
    // −1 differs from changeLevelTo_, which makes the arrival in moveKeyTile show layer 0. With 0
    // here it would see no change and leave the drawings as they were.
    currentLevel_ = -1;
    changeLevelTo_ = 0;
    currentPosition_ = {0, 0};
    if (Node* key = KeyTile.get()) {
        // A slide still under way would go on moving the key after it is put back.
        tweens().kill(key);
        key->setLocalPosition(startPosition);
    }
    if (Node* exit = EndLevel.get()) exit->setActive(false);
    moveKeyTile(0);
}

// Sets the end state directly, without sound or slide. Unlike puzzleSolved, it leaves SolvedArrows
// and the room trigger alone.
void GKeyPuzzleLogic::ShowSolvedBoard() {
    solved_ = true;
    currentPosition_ = {KeyMazeBoard::COLUMNS, 0};
    currentLevel_ = changeLevelTo_ = puzzleLevels.layerCount() - 1;
    if (Node* key = KeyTile.get()) key->setLocalPosition(cellPosition(currentPosition_));
    showLayer(-1);
    if (Node* exit = EndLevel.get()) exit->setActive(true);
    DeactivatePuzzle();
}

void GKeyPuzzleLogic::ActivatePuzzle() {
    if (FourWaySwipe* swipe = swipeInput()) swipe->setEnabled(true);
}

void GKeyPuzzleLogic::DeactivatePuzzle() {
    if (FourWaySwipe* swipe = swipeInput()) swipe->setEnabled(false);
}

void GKeyPuzzleLogic::FingerSwipe(glm::vec2 swipeDelta) {
    Node* key = KeyTile.get();
    // During a slide currentLevel_ may still be the old layer, so a swipe accepted now would be
    // worked out against the wrong walls.
    if (solved_ || puzzleLevels.empty() || (key && tweens().isTweening(key))) return;
    const glm::ivec2 d(static_cast<int>(std::lround(swipeDelta.x)), static_cast<int>(std::lround(swipeDelta.y)));
    // Exactly one axis may move by one cell: (0, −1) passes, while (0, 0) and the diagonal (1, 1)
    // are dropped.
    if (std::abs(d.x) + std::abs(d.y) != 1) return;
    const KeyMazeBoard::Move move = puzzleLevels.slide(currentPosition_, currentLevel_, d);
    currentPosition_ = move.to;
    changeLevelTo_ = move.layerAfter;
    moveKeyTile(move.cells);
    // The maze counts as solved while the key is still sliding out; solved_ then stops the arrival
    // callback from showing a layer again.
    if (move.escapes) puzzleSolved();
}

void GKeyPuzzleLogic::moveKeyTile(int cellsSlid) {
    PlayPuzzleSound(AudioList::ClickInGame, true);
    auto arrived = [self = Handle<GKeyPuzzleLogic>(this)] {
        GKeyPuzzleLogic* puzzle = self.get();
        if (!puzzle || puzzle->solved_ || puzzle->changeLevelTo_ == puzzle->currentLevel_) return;
        puzzle->currentLevel_ = puzzle->changeLevelTo_;
        puzzle->showLayer(puzzle->currentLevel_);
    };
    Node* key = KeyTile.get();
    // Without a key node there is no tween to wait for, so the layer change is applied at once.
    if (!key) {
        arrived();
        return;
    }
    tweens()
        .moveLocal(key, cellPosition(currentPosition_), static_cast<float>(cellsSlid) * SECONDS_PER_CELL)
        .onComplete(arrived);
}

void GKeyPuzzleLogic::showLayer(int layer) {
    // Shows one drawing and hides the others; −1 matches no index, so it hides them all.
    for (size_t i = 0; i < levelTiles.size(); ++i)
        if (Node* tile = levelTiles[i].get()) tile->setActive(static_cast<int>(i) == layer);
}

void GKeyPuzzleLogic::puzzleSolved() {
    solved_ = true;
    showLayer(-1);
    if (Node* exit = EndLevel.get()) exit->setActive(true);
    DeactivatePuzzle();
    if (Node* arrows = SolvedArrows.get()) {
        arrows->setActive(true);
        if (RoomProperties* properties = arrows->getComponent<RoomProperties>()) properties->Enable = true;
    }
    GameModel::Instance().SetRoomTrigger(RoomLogicKey::GARAGE_KEY_PUZZLE_SOLVED, true);
}

}  // namespace bl
