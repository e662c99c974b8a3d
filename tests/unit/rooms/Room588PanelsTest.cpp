// Room 588's machine, from its real asset: before the red button no control of a closed panel does
// anything when its tap reaches the room script, and every control is hidden behind its shutter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/scripts/Room588RoomLogic.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/FreshGame.h"
#include "support/MemoryRecordStore.h"

namespace bl {
namespace {

class Room588PanelsTest : public ::testing::Test {
protected:
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    Room588PanelsTest() {
        registerGameComponents();
        GameModel& model = freshGameInMemory();
        model.SetIsFirstStart(false);
        GameState::SetCurrentState(GameStates::RoomState);
        room = runner.engine().assets().instantiate("Rooms/Room588Room", nullptr);
        runner.step();  // the room's start step
        script = room ? room->getComponent<Room588RoomLogic>() : nullptr;
    }

    Node* find(const std::string& name) const { return script ? script->FindObjectByName(name) : nullptr; }
    bool open(const char* panel) const { return room->getComponent<Animator>()->GetBool(panel); }
    // Whether the room wants the object shown (the view, absent here, would apply it).
    bool shown(const std::string& name) const {
        const RoomProperties* properties = find(name) ? find(name)->getComponent<RoomProperties>() : nullptr;
        return properties && properties->Enable;
    }

    HeadlessRunner runner{HeadlessSettings{}, options()};
    Node* room = nullptr;
    Room588RoomLogic* script = nullptr;
};

TEST_F(Room588PanelsTest, NoControlOfAClosedPanelAnswersBeforeTheRedButton) {
    ASSERT_NE(script, nullptr);
    const std::vector<std::string> controls{
        "i_C__KnifeSwitchHandleL",  "i_C__KnifeSwitchHandleR", "i_F__SliderHandleL",     "i_F__SliderHandleR",
        "i_C__NumberButtons3",      "i_L__ToggleSwitchTrig1",  "i_R__ToggleSwitchTrig4", "i_C__ColorfulButtonsG",
        "i_C__YellowButtonTarget3", "i_C__BlueButtonHolder9",
    };
    const char* panels[] = {"KnifeSwitchesState",   "SlidersState",       "NumberButtonsState", "ToggleSwitchesState",
                            "ColorfulButtonsState", "YellowButtonsState", "BlueButtonsState"};
    for (const std::string& name : controls) {
        Node* control = find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(shown(name)) << name << " is hidden while its panel is shut";
        script->selectUpAction(control, name);
        EXPECT_EQ(script->chain.currentStep(), 0) << name;
        for (const char* panel : panels) EXPECT_FALSE(open(panel)) << name << " opened " << panel;
    }
    // The chain starts as it should afterwards, with the first panel's controls shown.
    script->selectUpAction(find("i_C__RedButton"), "i_C__RedButton");
    EXPECT_EQ(script->chain.currentStep(), 1);
    EXPECT_TRUE(open("KnifeSwitchesState"));
    EXPECT_TRUE(shown("i_C__KnifeSwitchHandleL"));
    EXPECT_FALSE(shown("i_C__NumberButtons1"));
}

}  // namespace
}  // namespace bl
