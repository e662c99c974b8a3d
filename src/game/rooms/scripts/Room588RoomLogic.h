// Room 588, one machine: a red button and seven panels that open one after the other (knife switches,
// sliders, number buttons, toggle switches, coloured, yellow and blue buttons). Any wrong input closes
// them all. The last panel switches the red button over and opens the case of the third engine part.
// Nothing of the chain is saved: leaving the room starts it again at the red button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/puzzles/R588PanelChain.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;

class Room588RoomLogic : public TableRoom<Room588RoomLogic> {
public:
    std::string_view typeName() const override { return "Room588RoomLogic"; }
    // "blueButtonsOn", "blueButtonsOff": the lit and unlit looks of blue buttons 1 to 9; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    static const TapTable<Room588RoomLogic>& taps();
    static const CompletionTable<Room588RoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;

    // A control of the machine was tapped.
    void pressControl(Node* control, const std::string& name, R588PanelChain::Control kind);
    // Wrong: every panel closes with a hiss and the chain is back at the red button.
    void resetAllPanels();
    // A panel has closed: its controls go back to rest and out of reach.
    void panelClosed(R588PanelChain::Panel panel);
    void setBlueLight(int number, bool lit);
    void darkenBlueButtons();
    bool panelIsOpen(R588PanelChain::Panel panel) const;

    std::vector<Handle<Node>> blueButtonsOn;
    std::vector<Handle<Node>> blueButtonsOff;
    glm::vec3 yellowButtonDefPosition{0.0f};
    glm::vec3 knifeSwitchDefRotation{0.0f};
    glm::vec3 sliderDefPosition{0.0f};
    glm::vec3 toggleSwitchLDefRotation{0.0f};
    glm::vec3 toggleSwitchRDefRotation{0.0f};
    R588PanelChain chain;

private:
    void moveControl(Node* control, R588PanelChain::Control kind);
    void showControls(R588PanelChain::Panel panel, bool shown);
};

}  // namespace bl
