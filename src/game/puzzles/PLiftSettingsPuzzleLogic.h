// The lift mechanism's settings: rotary handles of four positions that together make a value, and a
// gauge whose arrow shows the value's band. The lift works exactly at 99, the green band.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PLiftSettingsPuzzlePart.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

class PLiftSettingsPuzzleLogic : public Cloneable<PLiftSettingsPuzzleLogic, PuzzleRoot> {
public:
    static constexpr std::array<float, 4> handleRotationAngle{-60, -22, 22, 60};
    static constexpr std::array<float, 7> arrowRotationAngle{-55, -42, -22, 0, 22, 42, 55};
    static constexpr std::array<int, 7> thresholdValue{14, 35, 65, 98, 99, 100, 150};
    static constexpr int solvedValue = 99;
    static constexpr int resetValue = 11;
    static constexpr float turnTime = 0.4f;

    std::string_view typeName() const override { return "PLiftSettingsPuzzleLogic"; }
    // "settingsHandles": the handles in evaluation order; "settingsArrow": the gauge arrow.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Every handle and the arrow to position 0, at once.
    void ResetPuzzle();
    // Turns one handle a position on; true when the value is now 99. A handle still turning is ignored.
    bool RotateHandle(Node* handle);

    // The value the handles' positions make, in evaluation order.
    int ComputeValue() const;
    // The gauge band of a value: the first band whose upper bound holds it, else the last.
    static int BandOf(int value);

    std::vector<Handle<PLiftSettingsPuzzlePart>> settingsHandles;
    Handle<PLiftSettingsPuzzlePart> settingsArrow;
    int currentValue = resetValue;
};

}  // namespace bl
