// The Polybius arcade game on the porch's cabinet: a ship on the rim of a tunnel turns between eight
// directions while walls grow from the centre; the ship must sit in a gap when a wall reaches the rim.
// Each step survived scores a point; the best score is saved and reported, and 300 points set a trigger.
// The game runs on a chain of delayed calls that speeds up every 16 points.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class BoxCollider;
class FieldReader;

class PPolybiusGameLogic : public Cloneable<PPolybiusGameLogic, PuzzleRoot> {
public:
    static constexpr float defRotation = -90;
    static constexpr std::array<float, 8> objRotations{0, 45, 90, 135, 180, 225, 270, 315};
    static constexpr std::array<float, 8> scaleSteps{0, 9, 15, 24, 35, 50, 70, 100};
    static constexpr int rimStep = 7;
    static constexpr float nextStepTimeout = 1.0f;
    static constexpr int stepToChangeSpeed = 16;
    static constexpr float deltaSpeed = 0.03f;
    static constexpr float minimumTimeout = 0.5f;
    static constexpr float crashPause = 3.0f;
    static constexpr int achievementScore = 300;
    static constexpr int advertScore = 180;

    // A ring with one gap, a ring with two opposite gaps, a single block.
    enum WallType { ONE_GAP = 0, TWO_GAPS = 1, BLOCK = 2 };

    struct nextWall {
        Handle<Node> wall;
        int currentType = ONE_GAP;
        int currentStep = 0;
        int currentRotation = 0;
    };

    std::string_view typeName() const override { return "PPolybiusGameLogic"; }
    // "LeaderCollider" (may be null), "ScoreText", "PolybiusLogo", "PolybiusStart", "GameLines",
    // "GameShip", "GameWalls" (three inactive templates: ONE_GAP, TWO_GAPS, BLOCK), "FocusOnGame".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Back to the attract screen with the saved best score.
    void RestartGame();
    // A tap on a cabinet button: starts a game, or turns the ship.
    void OnButtonPress(Node* button);

    // One tick: maybe a new wall, every wall a step on, a point, the next tick scheduled.
    void updateStep();
    void createNewWall();
    void checkGameOver();
    static std::string convertScore(int score);
    // The delay before the tick after one that brought the score to score.
    static float stepTimeout(int score);
    // Whether a wall on the rim hits a ship pointing at shipDirection.
    static bool wallHits(int wallType, int wallDirection, int shipDirection);

    bool IsGameStarted() const { return isGameStarted; }
    bool IsGamePoused() const { return isGamePoused; }
    int CurrentScore() const { return currentScore; }
    int HighScore() const { return heighScore; }
    int ShipRotation() const { return shipCurrentRotation; }
    const std::vector<nextWall>& Walls() const { return wallList; }

    Handle<BoxCollider> LeaderCollider;
    Handle<Node> ScoreText;
    Handle<Node> PolybiusLogo;
    Handle<Node> PolybiusStart;
    Handle<Node> GameLines;
    Handle<Node> GameShip;
    std::vector<Handle<Node>> GameWalls;
    bool FocusOnGame = false;

private:
    void showScore(int score);
    void turnShip();
    int freshDirection();
    void makeWall(int type, int direction);
    void crash(Node* wall);
    void afterCrash();
    void destroyWalls();
    void setLeaderColliderEnabled(bool enabled);

    bool isGameStarted = false;
    bool isGamePoused = false;
    int currentScore = 0;
    int heighScore = 0;
    int shipCurrentRotation = 0;
    int previousRotation = 0;
    int previousType = -1;
    // Counts started games, so a tick scheduled for an earlier game finds itself stale.
    int gameNumber = 0;
    std::vector<nextWall> wallList;
};

}  // namespace bl
