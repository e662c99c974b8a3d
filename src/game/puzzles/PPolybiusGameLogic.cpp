// The arcade game: attract screen, running game and crash, on a chain of delayed calls.
#include "game/puzzles/PPolybiusGameLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/puzzles/PPolybiusGameButtons.h"
#include "game/puzzles/PSegmentDisplay.h"
#include "game/services/ServiceScript.h"

namespace bl {
namespace {

// Directions are counted modulo 8, so the opposite of a direction lies 4 further on.
constexpr int DIRECTIONS = 8;
constexpr int OPPOSITE = DIRECTIONS / 2;
constexpr int NO_WALL = -1;
constexpr int RING_EVERY = 3;
constexpr int BLOCKS_FROM_SCORE = 61;
// The draw must be above 80, so 81 to 99 give two gaps: 19 of the 100 values.
constexpr int TWO_GAP_CHANCE_ABOVE = 80;  // of a draw in [0, 100)
// A draw of 60 still gives no block, which leaves the 39 values from 61 to 99 to start one.
constexpr int NO_BLOCK_UP_TO = 60;        // of a draw in [0, 100)
constexpr int SCORE_WIDTH = 4;
constexpr float SHAKE_X = -0.01f;
constexpr float SHAKE_TIME = 0.29f;
constexpr int SHAKE_LEGS = 9;

TweenSystem& tweens() { return Engine::current().tweens(); }

// Direction 0 is at -90 degrees and each further one adds 45, so 2 gives 0 and 7 gives 225. The
// array is read unchecked, so the direction must lie in 0 to 7.
float directionAngle(int direction) {
    return PPolybiusGameLogic::defRotation + PPolybiusGameLogic::objRotations[static_cast<size_t>(direction)];
}

void setShown(const Handle<Node>& node, bool shown) {
    if (Node* n = node.get()) n->setActive(shown);
}

// Nine legs of 0.29 s take about 2.6 s. That fits inside the 3 s of crashPause, so the shake ends
// before RestartGame destroys the wall.
void shake(Node* node) {
    if (!node) return;
    tweens().moveLocalX(node, SHAKE_X, SHAKE_TIME).loops(SHAKE_LEGS).ease(Easing::InOutExpo);
}

}  // namespace

void PPolybiusGameLogic::readFields(FieldReader& reader) {
    reader.readComponent("LeaderCollider", LeaderCollider);
    reader.read("ScoreText", ScoreText);
    reader.read("PolybiusLogo", PolybiusLogo);
    reader.read("PolybiusStart", PolybiusStart);
    reader.read("GameLines", GameLines);
    reader.read("GameShip", GameShip);
    reader.read("GameWalls", GameWalls);
    reader.read("FocusOnGame", FocusOnGame);
}

void PPolybiusGameLogic::remapReferences(const ReferenceMap& map) {
    map.remap(LeaderCollider);
    for (Handle<Node>* node : {&ScoreText, &PolybiusLogo, &PolybiusStart, &GameLines, &GameShip}) map.remap(*node);
    for (Handle<Node>& wall : GameWalls) map.remap(wall);
}

// Zeros are added on the left only up to the width: 7 becomes 0007, while 12345 keeps its five
// digits.
std::string PPolybiusGameLogic::convertScore(int score) {
    std::string digits = std::to_string(score);
    if (digits.size() < SCORE_WIDTH) digits.insert(0, SCORE_WIDTH - digits.size(), '0');
    return digits;
}

float PPolybiusGameLogic::stepTimeout(int score) {
    const float delay = nextStepTimeout - deltaSpeed * static_cast<float>(score / stepToChangeSpeed);
    return std::max(delay, minimumTimeout);
}

// For rings wallDirection is the gap, for a block it is the filled spot, so the comparisons run
// opposite ways. Two gaps at direction 6 also open (6 + 4) % 8 = 2, so a ship at 2 or 6 passes and
// one at 5 is hit.
bool PPolybiusGameLogic::wallHits(int wallType, int wallDirection, int shipDirection) {
    switch (wallType) {
        case ONE_GAP:
            return shipDirection != wallDirection;
        case TWO_GAPS:
            return shipDirection != wallDirection && shipDirection != (wallDirection + OPPOSITE) % DIRECTIONS;
        default:
            return shipDirection == wallDirection;
    }
}

void PPolybiusGameLogic::showScore(int score) {
    Node* display = ScoreText.get();
    if (!display) return;
    const std::string text = convertScore(score);
    if (Text* label = display->getComponent<Text>()) label->setText(text);
    if (PSegmentDisplay* digits = display->getComponent<PSegmentDisplay>()) digits->SetText(text);
}

void PPolybiusGameLogic::setLeaderColliderEnabled(bool enabled) {
    if (BoxCollider* collider = LeaderCollider.get()) collider->setEnabled(enabled);
}

void PPolybiusGameLogic::destroyWalls() {
    for (const nextWall& wall : wallList)
        if (Node* node = wall.wall.get()) Engine::current().scene().destroy(node);
    wallList.clear();
}

// The best score is read back from the model, so afterCrash must save a new record before it calls
// this.
void PPolybiusGameLogic::RestartGame() {
    heighScore = GameModel::Instance().PolybiusScore();
    showScore(heighScore);
    isGameStarted = false;
    setShown(PolybiusLogo, true);
    setShown(PolybiusStart, true);
    setShown(GameShip, false);
    setShown(GameLines, false);
    destroyWalls();
}

void PPolybiusGameLogic::turnShip() {
    Node* ship = GameShip.get();
    if (!ship) return;
    const glm::vec3 angles = ship->localEulerAngles();
    ship->setLocalEulerAngles({angles.x, angles.y, directionAngle(shipCurrentRotation)});
}

// Presses during the crash pause are dropped. On the attract screen any press starts a game, even
// one without a side; in a running game the side is needed, and the ship turns by one direction,
// wrapping from 7 to 0 and from 0 to 7.
void PPolybiusGameLogic::OnButtonPress(Node* button) {
    if (isGamePoused) return;
    const PPolybiusGameButtons* side = button ? button->getComponent<PPolybiusGameButtons>() : nullptr;
    if (isGameStarted) {
        if (!side) return;
        shipCurrentRotation += side->buttonSide == PolubiusButtons::LEFT ? 1 : -1;
        if (shipCurrentRotation < 0) shipCurrentRotation = DIRECTIONS - 1;
        if (shipCurrentRotation >= DIRECTIONS) shipCurrentRotation = 0;
        PlayPuzzleSound(AudioList::PolibiusJump, FocusOnGame);
        turnShip();
        // A wall stays on the rim until the next tick, so turning into it between two ticks has to
        // end the game as well.
        checkGameOver();
        return;
    }
    // This has to be set before updateStep below, which returns at once when no game is running.
    isGameStarted = true;
    ++gameNumber;
    setLeaderColliderEnabled(false);
    currentScore = 0;
    shipCurrentRotation = 0;
    // freshDirection avoids this value, so the gap drawn for the first ring is never the direction
    // the ship starts in.
    previousRotation = 0;
    previousType = NO_WALL;
    showScore(0);
    setShown(PolybiusLogo, false);
    setShown(PolybiusStart, false);
    setShown(GameShip, true);
    setShown(GameLines, true);
    turnShip();
    if (Node* ship = GameShip.get(); ship && !GameWalls.empty() && GameWalls[0])
        ship->setLocalPosition(GameWalls[0]->localPosition());
    updateStep();
    PlayPuzzleSound(AudioList::PolibiusStartGame, FocusOnGame);
}

// A new wall enters at step 0 and is advanced in the same tick, so it first shows at scale 9. A
// wall made at score 0 reaches rimStep in the seventh tick, while the score is still 6, and is
// destroyed in the eighth.
void PPolybiusGameLogic::updateStep() {
    if (!isGameStarted) return;
    createNewWall();
    std::vector<nextWall> alive;
    for (nextWall& wall : wallList) {
        ++wall.currentStep;
        Node* node = wall.wall.get();
        // The step alone decides whether a wall stays in the list, so one whose node is gone still
        // advances and can still hit the ship.
        if (wall.currentStep < static_cast<int>(scaleSteps.size())) {
            if (node) node->setLocalScale(glm::vec3(scaleSteps[static_cast<size_t>(wall.currentStep)]));
            alive.push_back(wall);
        } else if (node) {
            Engine::current().scene().destroy(node);
        }
    }
    wallList = std::move(alive);
    if (std::any_of(wallList.begin(), wallList.end(), [](const nextWall& w) { return w.currentStep == rimStep; }))
        checkGameOver();
    // A step that ends in a crash is not survived: no point, and the chain stops here.
    if (!isGameStarted) return;
    ++currentScore;
    showScore(currentScore);
    // The score is already raised here, so the tick that reaches 16 is the first one followed by
    // the shorter wait.
    After(stepTimeout(currentScore), [this, game = gameNumber] {
        if (gameNumber == game) updateStep();
    });
    PlayPuzzleSound(AudioList::PolibiusStep, FocusOnGame);
}

// A draw equal to the last direction moves to a neighbour: 4 becomes 3, 5 becomes 6, 0 wraps to 7
// and 7 wraps to 0. The result therefore always differs from previousRotation.
int PPolybiusGameLogic::freshDirection() {
    int direction = Engine::current().logicRandom().range(0, DIRECTIONS);
    if (direction == previousRotation) direction += direction <= OPPOSITE ? -1 : 1;
    if (direction < 0) direction = DIRECTIONS - 1;
    if (direction >= DIRECTIONS) direction = 0;
    return direction;
}

// Scores divisible by 3, 0 included, bring a ring. From 61 on, the first tick after a ring draws
// for a block and the second copies the outcome: a block is repeated in the same direction, and
// NO_WALL skips the draw. So 61 and 62 bring two blocks in line or none.
void PPolybiusGameLogic::createNewWall() {
    const int score = currentScore;
    int type = ONE_GAP;
    int direction = 0;
    if (score % RING_EVERY == 0) {
        type = Engine::current().logicRandom().range(0, 100) > TWO_GAP_CHANCE_ABOVE ? TWO_GAPS : ONE_GAP;
        direction = freshDirection();
    } else if (score < BLOCKS_FROM_SCORE || previousType == NO_WALL) {
        previousType = NO_WALL;
        return;
    } else if (previousType == BLOCK) {
        type = BLOCK;
        direction = previousRotation;
    } else {
        if (Engine::current().logicRandom().range(0, 100) <= NO_BLOCK_UP_TO) {
            previousType = NO_WALL;
            return;
        }
        type = BLOCK;
        direction = freshDirection();
    }
    previousRotation = direction;
    previousType = type;
    makeWall(type, direction);
}

// A type without a template adds no wall. The copy starts at scale 0, so nothing shows until
// updateStep advances it, and it must be activated because the templates are inactive.
void PPolybiusGameLogic::makeWall(int type, int direction) {
    const Node* source =
        static_cast<size_t>(type) < GameWalls.size() ? GameWalls[static_cast<size_t>(type)].get() : nullptr;
    if (!source) return;
    Node* wall = Engine::current().scene().instantiate(*source, source->parent());
    wall->setName("Wall" + std::to_string(currentScore));
    wall->setLocalPosition(source->localPosition());
    wall->setLocalScale(glm::vec3(scaleSteps[0]));
    const glm::vec3 angles = source->localEulerAngles();
    wall->setLocalEulerAngles({angles.x, angles.y, directionAngle(direction)});
    wall->setActive(true);
    wallList.push_back({wall, type, 0, direction});
}

void PPolybiusGameLogic::checkGameOver() {
    for (const nextWall& wall : wallList) {
        if (wall.currentStep != rimStep || !wallHits(wall.currentType, wall.currentRotation, shipCurrentRotation))
            continue;
        crash(wall.wall.get());
        return;
    }
}

// Clearing isGameStarted turns a tick that is still pending into a no-op, and isGamePoused holds
// off presses until afterCrash. The walls stay in view during the pause.
void PPolybiusGameLogic::crash(Node* wall) {
    isGameStarted = false;
    isGamePoused = true;
    shake(GameShip.get());
    shake(wall);
    PlayPuzzleSound(AudioList::PolibiusGameOver, FocusOnGame);
    After(crashPause, [this] { afterCrash(); });
}

// Equalling the old best counts as no record: saving, the trigger and the advert all need a higher
// score. The advert also needs the player to be looking at the game.
void PPolybiusGameLogic::afterCrash() {
    isGamePoused = false;
    setLeaderColliderEnabled(true);
    if (currentScore > heighScore) {
        heighScore = currentScore;
        GameModel::Instance().SetPolybiusScore(heighScore);
        if (heighScore >= achievementScore)
            GameModel::Instance().SetRoomTrigger(RoomLogicKey::POLYBIUS_300_POINTS, true);
        if (heighScore >= advertScore && FocusOnGame)
            if (ServiceScript* services = ServiceScript::Instance()) services->ShowInterstitialAd();
    }
    RestartGame();
}

}  // namespace bl
