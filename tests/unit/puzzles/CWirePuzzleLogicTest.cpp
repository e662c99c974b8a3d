// The electric block's wire pieces: a tap turns a piece a quarter, and a colour is connected when
// every piece carrying it lies in a correct orientation.
#include <array>
#include <memory>
#include <string>

#include "CourtyardPuzzleFixture.h"
#include "engine/assets/MemoryAssetSource.h"
#include "engine/core/Log.h"
#include "game/puzzles/CWirePuzzleLogic.h"

namespace bl {
namespace {

using S = WirePuzzleStates;
using Colours = std::array<S, 4>;

// Checks the turning rule for wire pieces first as a bare function, then through taps on pieces
// built by hand, and last the loading of a piece from JSON. A piece carries one state per colour
// in PartStuf, and a turn takes a quarter off its z angle. SINGLE is correct at 0, REVERSE at 0
// and 180, and NONE moves no counter. RotateWirePart updates colorsSolvedCount at the tap and
// answers per colour whether it matches colorPartCount, while the piece still turns; a tap during
// the turn is ignored.
TEST(WirePieceRule, ACounterMovesWhenAPieceTurnsIntoOrOutOfACorrectOrientation) {
    struct Case {
        S state;
        int angleBefore;
        int change;
    };
    // The angle is the one before the turn: SINGLE at 90 lands on 0 and gains 1, at 0 it leaves
    // for 270 and loses 1, and 270 to 180 or 180 to 90 changes nothing. REVERSE enters a correct
    // angle from 90 and 270 and leaves one from 0 and 180.
    for (const Case& c :
         {Case{S::SINGLE, 90, +1}, Case{S::SINGLE, 0, -1}, Case{S::SINGLE, 180, 0}, Case{S::SINGLE, 270, 0},
          Case{S::REVERSE, 90, +1}, Case{S::REVERSE, 270, +1}, Case{S::REVERSE, 0, -1}, Case{S::REVERSE, 180, -1},
          Case{S::NONE, 90, 0}, Case{S::NONE, 0, 0}}) {
        EXPECT_EQ(CWirePuzzleLogic::counterChange(c.state, c.angleBefore), c.change)
            << static_cast<int>(c.state) << " from " << c.angleBefore;
    }
}

class WirePuzzle : public CourtyardPuzzleFixture {
protected:
    WirePuzzle() {
        Node* block = scene().createNode("ElectricBlock");
        holder = scene().createNode("Pieces", block);
        puzzle = block->addComponent<CWirePuzzleLogic>();
        puzzle->PuzzleHolder = holder;
    }

    Node* addPiece(const Colours& carries, float angle) {
        Node* piece = scene().createNode("i_F__WirePuzzleCode" + std::to_string(holder->childCount() + 1), holder);
        // Index 0 of the states is blue and 1 is green, matching the counters and the answer of a
        // tap.
        piece->addComponent<CWirePuzzlePart>()->PartStuf = carries;
        piece->setLocalEulerAngles({0, 0, angle});
        return piece;
    }
    // A tap, and the turn it starts, played out.
    CWirePuzzleLogic::ColorStates turn(Node* piece) {
        // The states are those at the tap; the wait lets the piece come to rest, as a tap before
        // that would be ignored.
        const CWirePuzzleLogic::ColorStates states = puzzle->RotateWirePart(piece);
        wait(0.6);
        return states;
    }
    float angle(Node* piece) const { return piece->localEulerAngles().z; }

    Node* holder = nullptr;
    CWirePuzzleLogic* puzzle = nullptr;
};

TEST_F(WirePuzzle, PiecesBecomeCorrectAfterTheTapsTheirWireNeeds) {
    // Counters after each tap, for one piece that alone carries blue.
    struct Case {
        const char* what;
        S blue;
        float start;
        std::vector<int> countsAfterTaps;
    };
    // Counts follow the angles: single from 270 goes 180, 90, 0, 270 and gives 0, 0, 1, 0;
    // straight from 90 goes 0, 270, 180 and gives 1, 0, 1.
    for (const Case& c :
         {Case{"single at 90", S::SINGLE, 90, {1}}, Case{"single at 270", S::SINGLE, 270, {0, 0, 1, 0}},
          Case{"straight at 90", S::REVERSE, 90, {1, 0, 1}}, Case{"straight at 270", S::REVERSE, 270, {1, 0, 1}}}) {
        // Reset because the cases share one puzzle and its counters; with one piece needed, blue
        // is connected exactly at count 1.
        puzzle->colorPartCount = {1, 1, 1, 1};
        puzzle->colorsSolvedCount = {};
        Node* piece = addPiece({c.blue, S::NONE, S::NONE, S::NONE}, c.start);
        for (size_t tap = 0; tap < c.countsAfterTaps.size(); ++tap) {
            const bool connected = turn(piece)[0];
            EXPECT_EQ(puzzle->colorsSolvedCount[0], c.countsAfterTaps[tap]) << c.what << ", tap " << tap + 1;
            EXPECT_EQ(connected, c.countsAfterTaps[tap] == 1) << c.what << ", tap " << tap + 1;
        }
    }
}

TEST_F(WirePuzzle, ATurnGoesAQuarterBackAndAnglesReadInTheUsualRange) {
    Node* piece = addPiece({S::SINGLE, S::NONE, S::NONE, S::NONE}, 90);
    const float depth = piece->localPosition().z;
    // Called directly to look at the piece in mid-turn; a smaller z means pressed in.
    puzzle->RotateWirePart(piece);
    wait(0.1);
    EXPECT_LT(piece->localPosition().z, depth) << "pressed in while it turns";
    wait(0.5);
    EXPECT_NEAR(angle(piece), 0.0f, 0.01f);
    EXPECT_NEAR(piece->localPosition().z, depth, 1e-4f) << "and back out";
    turn(piece);
    EXPECT_NEAR(angle(piece), 270.0f, 0.01f) << "a turn from 0 ends at 270";
    EXPECT_EQ(puzzle->colorsSolvedCount[0], 0);
}

TEST_F(WirePuzzle, ATapWhileAPieceTurnsChangesNothing) {
    // With one piece needed per colour, the first tap connects blue at once, before the turn has
    // played.
    puzzle->colorPartCount = {1, 1, 1, 1};
    Node* piece = addPiece({S::SINGLE, S::NONE, S::NONE, S::NONE}, 90);
    EXPECT_TRUE(puzzle->RotateWirePart(piece)[0]);
    soundsSinceLastLook();
    wait(0.2);
    EXPECT_TRUE(puzzle->RotateWirePart(piece)[0]) << "the states as they were";
    EXPECT_TRUE(soundsSinceLastLook().empty());
    wait(0.5);
    EXPECT_NEAR(angle(piece), 0.0f, 0.01f);
    EXPECT_EQ(puzzle->colorsSolvedCount[0], 1);
}

TEST_F(WirePuzzle, OnePieceCanMoveTheCountersOfTwoColours) {
    // From 90 both states enter a correct angle at 0, and the next turn to 270 takes both out
    // again.
    Node* piece = addPiece({S::SINGLE, S::NONE, S::NONE, S::REVERSE}, 90);
    turn(piece);
    EXPECT_EQ(puzzle->colorsSolvedCount, (std::array<int, 4>{1, 0, 0, 1}));
    turn(piece);
    EXPECT_EQ(puzzle->colorsSolvedCount, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(WirePuzzle, AColourLampGoesOutWhenACorrectPieceOfItIsTurnedAway) {
    puzzle->colorPartCount = {2, 1, 1, 1};
    Node* first = addPiece({S::SINGLE, S::NONE, S::NONE, S::NONE}, 90);
    // Turned to 180, this piece is correct for blue as REVERSE but not for green as SINGLE.
    Node* second = addPiece({S::REVERSE, S::SINGLE, S::NONE, S::NONE}, 270);
    EXPECT_FALSE(turn(first)[0]) << "one of the two blue pieces";
    CWirePuzzleLogic::ColorStates states = turn(second);
    EXPECT_TRUE(states[0]);
    EXPECT_FALSE(states[1]) << "green is still at 180";
    states = turn(first);
    EXPECT_FALSE(states[0]);
}

TEST_F(WirePuzzle, EveryTurnClicksAtFullVolume) {
    Node* piece = addPiece({S::SINGLE, S::NONE, S::NONE, S::NONE}, 270);
    soundsSinceLastLook();
    turn(piece);
    EXPECT_EQ(soundsSinceLastLook(), (std::vector<std::string>{"ClickInGame"}));
}

TEST_F(WirePuzzle, AShuffleLeavesEveryPieceAtAQuarterOrThreeQuartersSoNoneIsCorrect) {
    // Starting at 0, where both states are correct, shows that the shuffle itself moves a piece to
    // 90 or 270, where neither is.
    for (int i = 0; i < 40; ++i) addPiece({S::SINGLE, S::REVERSE, S::NONE, S::NONE}, 0);
    puzzle->ShufflePuzzle();
    int quarters = 0;
    for (size_t i = 0; i < holder->childCount(); ++i) {
        const glm::vec3 euler = holder->child(i)->localEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 0.01f);
        EXPECT_NEAR(euler.y, 0.0f, 0.01f);
        EXPECT_TRUE(std::abs(euler.z - 90) < 0.01f || std::abs(euler.z - 270) < 0.01f) << euler.z;
        // The comparison adds 1 for a piece at 90, so a sum of 0 or 40 would mean that one angle
        // was not drawn.
        quarters += std::abs(euler.z - 90) < 0.01f;
    }
    EXPECT_GT(quarters, 0);
    EXPECT_LT(quarters, 40) << "both angles are drawn";
    EXPECT_EQ(puzzle->colorsSolvedCount, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(WirePieceAsset, APieceNamesItsFourWiresAndAnUnknownOneIsReported) {
    HeadlessRunner runner;
    // Lets the loader know the type name CWirePuzzlePart used in the JSON below.
    registerGameComponents();
    // The store takes ownership; the raw pointer stays for adding files and must not be deleted.
    auto* files = new MemoryAssetSource;
    AssetStore store{std::unique_ptr<AssetSource>(files)};
    files->add("Props/Good.json", R"({"components": [{"type": "CWirePuzzlePart",
                                      "PartStuf": ["SINGLE", "NONE", "REVERSE", "NONE"]}]})");
    files->add("Props/Bad.json", R"({"components": [{"type": "CWirePuzzlePart",
                                     "PartStuf": ["SINGLE", "NONE", "DOUBLE", "NONE"]}]})");
    files->add("Props/Short.json", R"({"components": [{"type": "CWirePuzzlePart", "PartStuf": ["SINGLE"]}]})");
    const std::shared_ptr<const Node> good = store.load("Props/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->getComponent<CWirePuzzlePart>()->PartStuf, (Colours{S::SINGLE, S::NONE, S::REVERSE, S::NONE}));
    // Begun after the good load, so the two lines come from the failed loads, in the order they
    // were made.
    LogCapture log;
    EXPECT_EQ(store.load("Props/Bad"), nullptr);
    EXPECT_EQ(store.load("Props/Short"), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].text.find("unknown state \"DOUBLE\""), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[1].text.find("four states are needed"), std::string::npos) << log.lines()[1].text;
}

}  // namespace
}  // namespace bl
