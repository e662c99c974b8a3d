// The Basement's steam valves: the painted order, the jets' feedback per right turn, the hiss, a failed
// attempt's reset and the solved state.
#include <array>
#include <cmath>

#include "PuzzleFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "game/puzzles/BValvePuzzleLogic.h"

namespace bl {
namespace {

using V = BValvePuzzleLogic::ValveType;

class ValvePuzzleTest : public PuzzleFixture {
protected:
    ValvePuzzleTest() {
        valves = node("Valves")->addComponent<BValvePuzzleLogic>();
        for (int i = 0; i < BValvePuzzleLogic::VALVE_COUNT; ++i) {
            Node* socket = node("InsertValvePlace" + std::to_string(i), valves->node());
            wheels[i] = node("Wheel", socket);
            auto* part = socket->addComponent<BValvePuzzlePart>();
            part->Type = static_cast<V>(i);
            part->AssignedValve = wheels[i];
            parts[i] = part;
            valves->puzzlePartsContainer.emplace_back(part);
        }
        for (int k = 0; k < BValvePuzzleLogic::JET_COUNT; ++k) {
            Node* steam = node("p_C__Steam" + std::to_string(k + 1), valves->node());
            jets[k] = steam->addComponent<ParticleEmitter>();
            valves->SteamObjects.emplace_back(steam);
        }
        hiss = node("Hiss", valves->node())->addComponent<AudioSource>();
        valves->SteamJetSRC = hiss;
        valves->ResetAllValve(false);
        wait(0.7);
    }
    // One turn of the wheel of that shape, played out.
    bool turn(V type) {
        const bool solved = valves->TurnOneValve(parts[static_cast<int>(type)]);
        wait(BValvePuzzleLogic::TURN_TIME + 0.05);
        return solved;
    }
    bool full(int k) const { return jets[k]->emission && jets[k]->startSpeed == 2.8f && jets[k]->forceZ == -1.2f; }
    bool weak(int k) const { return jets[k]->emission && jets[k]->startSpeed == 1.6f && jets[k]->forceZ == -0.6f; }
    bool stopped(int k) const { return !jets[k]->emission; }

    BValvePuzzleLogic* valves = nullptr;
    std::array<Node*, 6> wheels{};
    std::array<BValvePuzzlePart*, 6> parts{};
    std::array<ParticleEmitter*, 3> jets{};
    AudioSource* hiss = nullptr;
};

TEST_F(ValvePuzzleTest, ThePaintedOrderSolvesOnTheSixthTurnWithTheJetsAnsweringEachTurn) {
    struct Step {
        V type;
        const char* jets;  // per jet: F full, W weak, S stopped
        float hissAfter;
    };
    const Step steps[] = {
        {V::TRIANGLE, "WFF", 0.5f}, {V::SIXGONE, "SFF", 0.4f}, {V::STAR, "SWF", 0.3f},
        {V::DIAMOND, "SSF", 0.2f},  {V::SQUARE, "SSW", 0.1f},  {V::ELEVEN, "SSS", 0.1f},
    };
    EXPECT_NEAR(hiss->volume(), 0.6f, 1e-4f);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(turn(steps[i].type), i == 5);
        for (int k = 0; k < 3; ++k) {
            const char want = steps[i].jets[k];
            EXPECT_TRUE(want == 'F' ? full(k) : want == 'W' ? weak(k) : stopped(k)) << "jet " << k + 1;
        }
        EXPECT_NEAR(hiss->volume(), steps[i].hissAfter, 1e-4f);
        EXPECT_EQ(sounds(), std::vector<std::string>{"ValveRotation"});
    }
    EXPECT_EQ(valves->stepString, BValvePuzzleLogic::solvedPartString);
    wait(1.0);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(stopped(k));  // no reset follows a solved attempt
}

TEST_F(ValvePuzzleTest, FeedbackIsByPlaceAndAWrongAttemptResetsItselfAfterItsSixthTurn) {
    EXPECT_FALSE(turn(V::STAR));  // wrong first turn: no jet changes
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(full(k));
    EXPECT_FALSE(turn(V::SIXGONE));  // right at its place: jet 1 weakens
    EXPECT_TRUE(weak(0));
    for (V type : {V::STAR, V::DIAMOND, V::SQUARE}) EXPECT_FALSE(turn(type));
    const float wheelBefore = wheels[0]->localEulerAngles().z;
    EXPECT_FALSE(turn(V::ELEVEN));
    EXPECT_EQ(valves->stepString, "535012");
    wait(0.7);  // the reset: wheels spin back, full steam, the hiss loud again
    EXPECT_TRUE(valves->stepString.empty());
    EXPECT_EQ(valves->currentStep, 0);
    EXPECT_EQ(valves->rightStep, 0);
    EXPECT_NEAR(hiss->volume(), 0.6f, 1e-4f);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(full(k)) << k;
    EXPECT_NEAR(std::fmod(wheels[0]->localEulerAngles().z - wheelBefore + 720.0f, 360.0f), 220.0f, 0.1f);
    // A fresh attempt in the painted order still solves.
    bool solved = false;
    for (V type : BValvePuzzleLogic::solvedPartSequence) solved = turn(type);
    EXPECT_TRUE(solved);
}

TEST_F(ValvePuzzleTest, TheSameWheelTurnedTwiceCountsTwiceButATurnWhileItTurnsIsIgnored) {
    turn(V::TRIANGLE);
    turn(V::TRIANGLE);
    EXPECT_EQ(valves->stepString, "44");
    EXPECT_EQ(valves->currentStep, 2);
    sounds();
    EXPECT_FALSE(valves->TurnOneValve(parts[0]));
    EXPECT_FALSE(valves->TurnOneValve(parts[0]));  // still turning
    EXPECT_EQ(valves->stepString, "440");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ValveRotation"});
}

TEST_F(ValvePuzzleTest, TurnsBeforeAFailedResetJoinTheFailingAttemptAndEachSchedulesItsOwnReset) {
    for (V type : {V::DIAMOND, V::DIAMOND, V::DIAMOND, V::DIAMOND, V::DIAMOND}) turn(type);
    EXPECT_FALSE(valves->TurnOneValve(parts[1]));  // sixth: a reset 0.7 s later
    wait(0.3);
    EXPECT_FALSE(valves->TurnOneValve(parts[2]));  // before the reset: a seventh turn, a second reset
    EXPECT_EQ(valves->stepString, "0000012");
    wait(0.45);
    EXPECT_TRUE(valves->stepString.empty());
    EXPECT_FALSE(valves->TurnOneValve(parts[4]));  // the new attempt begins …
    wait(0.3);
    EXPECT_TRUE(valves->stepString.empty());  // … and the second reset clears it too
}

TEST_F(ValvePuzzleTest, TheSolvedStateComesUpSilentWithEveryJetOff) {
    valves->ResetAllValve(true);
    wait(0.5);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(stopped(k));
    EXPECT_NEAR(hiss->volume(), 0.0f, 1e-4f);
}

TEST_F(ValvePuzzleTest, ASocketWithoutAWheelTurnsNothing) {
    BValvePuzzlePart empty;
    EXPECT_FALSE(valves->TurnOneValve(&empty));
    EXPECT_FALSE(valves->TurnOneValve(nullptr));
    EXPECT_TRUE(valves->stepString.empty());
}

}  // namespace
}  // namespace bl
