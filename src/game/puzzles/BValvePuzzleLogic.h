// The six handwheels of the Basement's steam pipes: turned in one fixed order, one turn each, they stop the
// three steam jets. Each turn that matches the order at its place weakens or stops a jet and lowers the
// hiss; six turns that are not the order start the attempt afresh.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class AudioSource;
class FieldReader;
class ParticleEmitter;
class BValvePuzzlePart;

class BValvePuzzleLogic : public Cloneable<BValvePuzzleLogic, PuzzleRoot> {
public:
    enum class ValveType : int { DIAMOND = 0, SQUARE = 1, ELEVEN = 2, SIXGONE = 3, TRIANGLE = 4, STAR = 5 };

    static constexpr int VALVE_COUNT = 6;
    static constexpr int JET_COUNT = 3;
    // The order painted on the wall: TRIANGLE, SIXGONE, STAR, DIAMOND, SQUARE, ELEVEN.
    static constexpr std::array<ValveType, VALVE_COUNT> solvedPartSequence{ValveType::TRIANGLE, ValveType::SIXGONE,
                                                                           ValveType::STAR,     ValveType::DIAMOND,
                                                                           ValveType::SQUARE,   ValveType::ELEVEN};
    static constexpr std::string_view solvedPartString = "435012";

    static constexpr float TURN_DEGREES = 220.0f;
    static constexpr float TURN_TIME = 0.6f;
    static constexpr float FAILED_RESET_DELAY = 0.7f;
    static constexpr float JET_RESTART_DELAY = 0.1f;
    static constexpr float FULL_SPEED = 2.8f, FULL_FORCE_Z = -1.2f;
    static constexpr float WEAK_SPEED = 1.6f, WEAK_FORCE_Z = -0.6f;
    static constexpr float HISS_VOLUME = 0.6f, HISS_STEP = 0.1f;

    std::string_view typeName() const override { return "BValvePuzzleLogic"; }
    // "SteamObjects": the three jets (with a ParticleSystem); "puzzlePartsContainer": the six sockets;
    // "SteamJetSRC": the object carrying the hiss's AudioSource.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // One turn of the socket's handwheel; true when this turn completed the order. A wheel still
    // turning ignores it.
    bool TurnOneValve(BValvePuzzlePart* target);
    // A new attempt: with disable false the wheels spin back and the jets blow full steam; with disable
    // true (solved) the jets are off and the hiss silent.
    void ResetAllValve(bool disable);
    // The hiss volume: 0.6 − 0.1 × rightParts.
    void setSteamSoundVolume(int rightParts);

    std::vector<Handle<Node>> SteamObjects;
    std::vector<Handle<BValvePuzzlePart>> puzzlePartsContainer;
    Handle<AudioSource> SteamJetSRC;

    std::string stepString;
    int currentStep = 0;
    int rightStep = 0;

private:
    ParticleEmitter* jet(int index) const;
};

// One shaped socket: the shape of the handwheel that fits it, and that handwheel (what turns).
class BValvePuzzlePart : public Cloneable<BValvePuzzlePart> {
public:
    std::string_view typeName() const override { return "BValvePuzzlePart"; }
    // "Type": DIAMOND, SQUARE, ELEVEN, SIXGONE, TRIANGLE or STAR; "AssignedValve": the handwheel object.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    BValvePuzzleLogic::ValveType Type = BValvePuzzleLogic::ValveType::DIAMOND;
    Handle<Node> AssignedValve;
};

}  // namespace bl
