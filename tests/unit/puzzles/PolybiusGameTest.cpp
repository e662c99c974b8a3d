// The arcade game: the attract screen, a game's ticks and walls, turning the ship, crashes, the saved
// best score and the 300-point trigger; a player pressing at a person's pace can reach 300.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "PorchPuzzleFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/puzzles/PPolybiusGameButtons.h"
#include "game/puzzles/PPolybiusGameLogic.h"

namespace bl {
namespace {

using Game = PPolybiusGameLogic;

// Builds the arcade cabinet by hand from plain nodes and plays it through the same button presses
// a player makes. A small autopilot reads the live wall list, picks the gap to aim for and turns
// the ship one press at a time, so long games can be played without a script. Game tests go
// through one cycle: RestartGame shows the attract screen, a press starts a game, a crash pauses
// it, and the attract screen returns. Simulated time moves just while the runner runs, so presses
// made back to back meet the same walls.
class PolybiusGameTest : public PorchPuzzleFixture {
protected:
    // A person's quickest presses, one after another.
    static constexpr double PRESS_GAP = 0.15;

    PolybiusGameTest() {
        Node* cabinet = scene().createNode("Cabinet");
        game = cabinet->addComponent<Game>();
        Node* screen = cabinet->createChild("Screen");
        for (int type = 0; type < 3; ++type) {
            Node* wall = shapeNode("WallTemplate" + std::to_string(type), screen);
            wall->setActive(false);
            game->GameWalls.push_back(wall);
        }
        game->GameShip = shapeNode("Ship", screen);
        game->GameLines = shapeNode("Lines", screen);
        game->PolybiusLogo = shapeNode("Logo", screen);
        game->PolybiusStart = shapeNode("Start", screen);
        Node* score = screen->createChild("Score");
        score->addComponent<Text>();
        game->ScoreText = score;
        Node* sign = shapeNode("LeaderSign", cabinet);
        game->LeaderCollider = sign->addComponent<BoxCollider>();
        left = cabinet->createChild("ButtonLeft");
        left->addComponent<PPolybiusGameButtons>()->buttonSide = PolubiusButtons::LEFT;
        right = cabinet->createChild("ButtonRight");
        right->addComponent<PPolybiusGameButtons>()->buttonSide = PolubiusButtons::RIGHT;
        game->FocusOnGame = true;
        // Comes last because the attract screen switches the logo, ship, lines and score text,
        // which must all be wired by then.
        game->RestartGame();
    }

    std::string display() const { return game->ScoreText->getComponent<Text>()->text(); }

    // The directions a wall on the rim would hit now.
    bool hitOnRim(int direction) const {
        // One hit among the walls on the rim is enough, so a direction counts as free when every
        // wall there leaves it open. Walls still on their way in are left out.
        for (const Game::nextWall& wall : game->Walls())
            if (wall.currentStep == Game::rimStep && Game::wallHits(wall.currentType, wall.currentRotation, direction))
                return true;
        return false;
    }
    // The gap nearest the ship of the next ring to reach the rim, or -1 when none is on its way.
    int nextGap() const {
        // The ring with the highest step below the rim arrives first. A ring already on the rim is
        // skipped, because the ship must already be standing in its gap.
        const Game::nextWall* next = nullptr;
        for (const Game::nextWall& wall : game->Walls())
            if (wall.currentType != Game::BLOCK && wall.currentStep < Game::rimStep &&
                (!next || wall.currentStep > next->currentStep))
                next = &wall;
        if (!next) return -1;
        if (next->currentType == Game::ONE_GAP) return next->currentRotation;
        // Of two gaps, one a block coming after the ring will hit is no gap at all.
        const int ship = game->ShipRotation();
        // The second gap lies opposite the first: rotation 2 also opens 6, and rotation 7 opens (7
        // + 4) % 8 = 3.
        int gaps[2] = {next->currentRotation, (next->currentRotation + 4) % 8};
        // A lower step means the block arrives after the ring. A blocked gap is overwritten with
        // the other one: with gaps 2 and 6 and a block at 2, both entries become 6, so the
        // comparison below can only return 6.
        for (const Game::nextWall& wall : game->Walls())
            if (wall.currentType == Game::BLOCK && wall.currentStep < next->currentStep)
                for (int& gap : gaps)
                    if (gap == wall.currentRotation) gap = gaps[0] == gap ? gaps[1] : gaps[0];
        return arc(ship, gaps[0]) <= arc(ship, gaps[1]) ? gaps[0] : gaps[1];
    }
    static int arc(int from, int to) {
        // The second modulo is needed because % keeps the sign in C++: from 7 to 0 gives -7, then
        // 1, a distance of 1 and not 7. From 0 to 5 gives 5, shortened to 3 the other way round.
        const int d = ((to - from) % 8 + 8) % 8;
        return std::min(d, 8 - d);
    }
    // One press toward the next ring's gap along a way no wall on the rim blocks, or none.
    Node* pilotPress() const {
        const int target = nextGap();
        const int ship = game->ShipRotation();
        // With the ship already in the gap, a press would turn it out again, so the pilot holds
        // still.
        if (target < 0 || target == ship) return nullptr;
        Node* best = nullptr;
        int bestLength = 99;
        // Left adds one to the direction and right takes one away, modulo 8. Both ways round are
        // tried, and on a tie of four steps left wins because it is tried first.
        for (auto [button, step] : {std::pair{left, 1}, std::pair{right, -1}}) {
            int length = 0;
            bool clear = true;
            // Each press turns the ship by one direction, so every direction on the way must be
            // free, the target included. From 0 to 6, right takes two steps through 7; a block on
            // the rim at 7 rules that out and leaves the six steps to the left. A one-gap ring on
            // the rim blocks both ways, so the pilot waits until it has gone.
            for (int d = ship; d != target;) {
                d = ((d + step) % 8 + 8) % 8;
                ++length;
                clear = clear && !hitOnRim(d);
            }
            if (clear && length < bestLength) {
                best = button;
                bestLength = length;
            }
        }
        return best;
    }
    // Plays like a careful person until the score reaches target; false when the game ended first.
    bool playUntil(int target, double maxSeconds = 400) {
        // Starting below zero lets the first press go out at once, without waiting for PRESS_GAP.
        double lastPress = -1.0;
        return runner.runUntil(
                   [&] {
                       // A finished game also stops the run, to avoid waiting out maxSeconds; the
                       // IsGameStarted check after runUntil then turns that stop into false.
                       if (!game->IsGameStarted()) return true;
                       if (game->CurrentScore() >= target) return true;
                       if (runner.time() - lastPress >= PRESS_GAP)
                           if (Node* button = pilotPress()) {
                               game->OnButtonPress(button);
                               lastPress = runner.time();
                           }
                       return false;
                   },
                   maxSeconds) &&
               game->IsGameStarted();
    }
    // Turns out of the gap of the ring on the rim (waiting for one) and waits out the crash.
    void crashOnARing() {
        // The ship stands in the single gap, so any turn hits the ring. An unsteered ship may
        // instead crash as the ring arrives, which ends the wait too; the press below is then
        // ignored in the pause. A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(runner.runUntil(
            [&] {
                for (const Game::nextWall& wall : game->Walls())
                    if (wall.currentStep == Game::rimStep && wall.currentType == Game::ONE_GAP) return true;
                return !game->IsGameStarted();
            },
            10));
        game->OnButtonPress(left);
        EXPECT_TRUE(game->IsGamePoused());
        // The extra 0.1 seconds carries the clock past the end of the pause, so callers find the
        // attract screen back.
        wait(Game::crashPause + 0.1);
    }

    Game* game = nullptr;
    Node* left = nullptr;
    Node* right = nullptr;
};

TEST(PolybiusScore, TheScoreShowsAtLeastFourDigits) {
    const std::pair<int, const char*> cases[] = {{0, "0000"},   {7, "0007"},    {42, "0042"},
                                                 {123, "0123"}, {1234, "1234"}, {10500, "10500"}};
    for (auto [score, text] : cases) EXPECT_EQ(Game::convertScore(score), text);
}

TEST(PolybiusSpeed, TheGameSpeedsUpEverySixteenPoints) {
    // The delay drops by 0.03 seconds for each full 16 points: 31 holds one such step, giving
    // 0.97, and 256 holds sixteen, giving 0.52. At 272 the seventeenth step would give 0.49, but
    // the delay stops at 0.5.
    const std::pair<int, float> cases[] = {{1, 1.0f},    {15, 1.0f},   {16, 0.97f}, {31, 0.97f}, {32, 0.94f},
                                           {256, 0.52f}, {271, 0.52f}, {272, 0.5f}, {1000, 0.5f}};
    for (auto [score, delay] : cases) EXPECT_NEAR(Game::stepTimeout(score), delay, 1e-5f) << score;
}

TEST(PolybiusWalls, AWallOnTheRimHitsEveryDirectionButItsGaps) {
    struct Case {
        int type, direction;
        std::vector<int> safe;
    };
    // Rings list the few directions that are safe, while a block is the reverse and hits just its
    // own. Two gaps at 7 check the wrap past the last direction to 3.
    const Case cases[] = {{Game::ONE_GAP, 3, {3}},
                          {Game::TWO_GAPS, 2, {2, 6}},
                          {Game::TWO_GAPS, 7, {7, 3}},
                          {Game::BLOCK, 5, {0, 1, 2, 3, 4, 6, 7}}};
    for (const Case& c : cases)
        for (int ship = 0; ship < 8; ++ship) {
            const bool safe = std::find(c.safe.begin(), c.safe.end(), ship) != c.safe.end();
            EXPECT_EQ(Game::wallHits(c.type, c.direction, ship), !safe)
                << "type " << c.type << " at " << c.direction << ", ship at " << ship;
        }
}

TEST_F(PolybiusGameTest, TheAttractScreenShowsTheSavedBestScore) {
    model().SetPolybiusScore(42);
    // The screen takes the best score when the game restarts, and the fixture's own restart ran
    // before 42 was stored.
    game->RestartGame();
    EXPECT_EQ(display(), "0042");
    EXPECT_TRUE(game->PolybiusLogo->activeSelf());
    EXPECT_TRUE(game->PolybiusStart->activeSelf());
    EXPECT_FALSE(game->GameShip->activeSelf());
    EXPECT_FALSE(game->GameLines->activeSelf());
}

TEST_F(PolybiusGameTest, AButtonStartsAGameWhoseFirstTickBringsARing) {
    game->OnButtonPress(right);
    EXPECT_TRUE(game->IsGameStarted());
    // The starting press runs the first tick itself, so the score is 1 before any time has passed.
    // The wall made by that tick still carries the number 0.
    EXPECT_EQ(display(), "0001");
    ASSERT_EQ(game->Walls().size(), 1u);
    EXPECT_NE(game->Walls()[0].currentType, Game::BLOCK);
    EXPECT_EQ(game->Walls()[0].currentStep, 1);
    EXPECT_EQ(game->Walls()[0].wall->name(), "Wall0");
    EXPECT_TRUE(game->Walls()[0].wall->activeSelf());
    EXPECT_EQ(game->ShipRotation(), 0);
    EXPECT_FALSE(game->LeaderCollider->enabled());
    EXPECT_FALSE(game->PolybiusLogo->activeSelf());
    EXPECT_TRUE(game->GameShip->activeSelf());
    // At a score of 1 the tick delay is 1.0 second, so this wait brings exactly the second tick.
    wait(1.0);
    EXPECT_EQ(display(), "0002");
}

TEST_F(PolybiusGameTest, TheShipTurnsRoundItsEightDirections) {
    game->OnButtonPress(left);  // starts
    // The starting press did not turn the ship, so one turn right from 0 wraps to 7.
    game->OnButtonPress(right);
    EXPECT_EQ(game->ShipRotation(), 7);
    game->OnButtonPress(left);
    EXPECT_EQ(game->ShipRotation(), 0);
    for (int i = 0; i < 7; ++i) game->OnButtonPress(left);
    EXPECT_EQ(game->ShipRotation(), 7);
    game->OnButtonPress(left);
    EXPECT_EQ(game->ShipRotation(), 0);
}

TEST_F(PolybiusGameTest, BelowSixtyOnePointsOnlyRingsComeOneEveryThirdTick) {
    std::vector<std::string> seen;
    double lastPress = -1.0;
    game->OnButtonPress(left);
    ASSERT_TRUE(runner.runUntil(
        [&] {
            // The walls are looked at before the score can end the run, so a ring made on the tick
            // that reaches 61 is still counted. A wall lives through many checks, hence the search
            // by name.
            for (const Game::nextWall& wall : game->Walls())
                if (std::find(seen.begin(), seen.end(), wall.wall->name()) == seen.end()) {
                    seen.push_back(wall.wall->name());
                    // The number after the four letters of "Wall" tells at which score the wall
                    // was made, as with Wall0 on the first tick.
                    const int createdAt = std::stoi(wall.wall->name().substr(4));
                    if (createdAt < 61) {
                        EXPECT_NE(wall.currentType, Game::BLOCK) << wall.wall->name();
                        EXPECT_EQ(createdAt % 3, 0) << wall.wall->name();
                    }
                }
            if (!game->IsGameStarted() || game->CurrentScore() >= 61) return true;
            if (runner.time() - lastPress >= PRESS_GAP)
                if (Node* button = pilotPress()) {
                    game->OnButtonPress(button);
                    lastPress = runner.time();
                }
            return false;
        },
        200));
    EXPECT_TRUE(game->IsGameStarted());
    EXPECT_EQ(seen.size(), 21u);  // rings at 0, 3, …, 60
}

TEST_F(PolybiusGameTest, TurningIntoABlockOnTheRimEndsTheGame) {
    // A fixed seed repeats the same walls on each run. It is set before the starting press,
    // because that press already makes the first ring.
    engine().logicRandom().seed(3);
    game->OnButtonPress(left);
    double lastPress = -1.0;
    const Game::nextWall* block = nullptr;
    ASSERT_TRUE(runner.runUntil(
        [&] {
            if (!game->IsGameStarted()) return true;
            for (const Game::nextWall& wall : game->Walls())
                if (wall.currentType == Game::BLOCK && wall.currentStep == Game::rimStep) {
                    block = &wall;
                    return true;
                }
            if (runner.time() - lastPress >= PRESS_GAP)
                if (Node* button = pilotPress()) {
                    game->OnButtonPress(button);
                    lastPress = runner.time();
                }
            return false;
        },
        300));
    ASSERT_TRUE(game->IsGameStarted());
    ASSERT_NE(block, nullptr);
    // Copied before the presses, since block points into the game's wall list and the crash may
    // change that list.
    const int target = block->currentRotation;
    // Eight left turns make a full circle, so the ship must meet the block wherever it stands. The
    // loop stops at the crash, leaving the ship in the direction where it was hit.
    for (int press = 0; press < 8 && game->IsGameStarted(); ++press) game->OnButtonPress(left);
    EXPECT_FALSE(game->IsGameStarted());
    EXPECT_TRUE(game->IsGamePoused());
    EXPECT_EQ(game->ShipRotation(), target);
}

TEST_F(PolybiusGameTest, AfterACrashTheButtonsWaitThreeSecondsThenTheAttractScreenReturns) {
    game->OnButtonPress(left);
    crashOnARing();
    EXPECT_FALSE(game->IsGamePoused());
    EXPECT_FALSE(game->IsGameStarted());
    EXPECT_TRUE(game->PolybiusLogo->activeSelf());
    EXPECT_TRUE(game->Walls().empty());
    EXPECT_TRUE(game->LeaderCollider->enabled());

    game->OnButtonPress(left);
    // Nobody steers here, so the ship stays at 0 until a ring with its gap elsewhere arrives.
    ASSERT_TRUE(runner.runUntil([&] { return !game->IsGameStarted(); }, 10));
    ASSERT_TRUE(game->IsGamePoused());
    const int score = game->CurrentScore();
    wait(1.0);
    // A press that got through would start a game and put the score back to 1, so both the state
    // and the score are checked.
    game->OnButtonPress(left);  // ignored during the pause
    EXPECT_FALSE(game->IsGameStarted());
    EXPECT_EQ(game->CurrentScore(), score);
}

TEST_F(PolybiusGameTest, AStoppedGamesTickNeverAdvancesTheNextGame) {
    game->OnButtonPress(left);
    // The first game's next tick is due at 1.0 second. The second game starts at 0.5, so its own
    // is due at 1.5.
    wait(0.5);
    game->RestartGame();
    game->OnButtonPress(left);
    EXPECT_EQ(game->CurrentScore(), 1);
    // The clock is now at 1.2, after the old tick's time and before the new one's. The wait of 0.4
    // below takes it to 1.6, where the second game's tick has added its point.
    wait(0.7);  // past the first game's tick
    EXPECT_EQ(game->CurrentScore(), 1);
    wait(0.4);
    EXPECT_EQ(game->CurrentScore(), 2);
}

TEST_F(PolybiusGameTest, APersonCanReachThreeHundredAndTheNewBestSetsTheTrigger) {
    for (uint64_t seed : {1u, 7u}) {
        SCOPED_TRACE(seed);
        // Clears the best score and the trigger left by the previous seed; the restart below then
        // shows the cleared score.
        model().InitByDefault();  // no best score yet
        engine().logicRandom().seed(seed);
        game->RestartGame();
        game->OnButtonPress(left);
        ASSERT_TRUE(playUntil(300));
        // Reaching 300 during play sets nothing yet. The best score and the trigger are expected
        // after the crash.
        EXPECT_FALSE(model().GetRoomTrigger("PolybiusGet300Points"));
        crashOnARing();
        // Not an exact 300, because the score can go on rising while the helper waits for a ring.
        EXPECT_GE(model().PolybiusScore(), 300);
        EXPECT_TRUE(model().GetRoomTrigger("PolybiusGet300Points"));
        EXPECT_EQ(display(), Game::convertScore(model().PolybiusScore()));
    }
}

TEST_F(PolybiusGameTest, AScoreBelowTheBestChangesNothingSaved) {
    model().SetPolybiusScore(400);
    game->RestartGame();
    game->OnButtonPress(left);
    ASSERT_TRUE(playUntil(100));
    crashOnARing();
    EXPECT_EQ(model().PolybiusScore(), 400);
    // The stored best of 400 was set directly on the model, and that alone does not set the
    // trigger.
    EXPECT_FALSE(model().GetRoomTrigger("PolybiusGet300Points"));
    EXPECT_EQ(display(), "0400");
}

}  // namespace
}  // namespace bl
