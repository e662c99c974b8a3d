// The courtyard's locks are colliders: what lies behind a closed lid or under the blue dumpster cannot be
// touched until the lid is open or the dumpster pushed aside. Picking runs at the thing's own centre in
// the views a player sees it from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Picker.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomViewController.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/FreshGame.h"
#include "support/MemoryRecordStore.h"

namespace bl {
namespace {

// Loads the camera, the room view and the background from the game's real assets, enters the
// courtyard facing a given side, and asks the picker what lies under a point on the screen. Tests
// call enter() first, because it fills the room and script pointers that touchedAt() and the
// animation calls use. They then compare the touched object's name before and after the lock is
// moved.
class CourtyardLocks : public ::testing::Test {
protected:
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = std::string(BL_TESTS_DIR) + "/../assets";
        return o;
    }
    // A fixed screen size keeps the projected points the same on every run.
    static HeadlessSettings screen() {
        HeadlessSettings settings;
        settings.screen = {1280, 720};
        return settings;
    }

    // The runner member, and with it the engine, already exists when this body starts. The scene
    // parts are made before the controller's instance is fetched, and the step lets them start.
    // EXPECT is used because ASSERT cannot be used in a constructor.
    CourtyardLocks() {
        registerGameComponents();
        freshGameInMemory();
        GameState::SetCurrentState(GameStates::RoomState);
        for (const char* part : {"Scene/MainCamera", "Scene/RoomView", "Scene/BackgroundCanvas"})
            EXPECT_NE(engine().assets().instantiate(part), nullptr) << part;
        view = RoomViewController::Instance();
        runner.step();
    }

    void enter(ROOM_ROTATE_POSITIONS facing) {
        view->ChangeRoom("CourtyardRoom", facing);  // at once, as behind the start screen
        // The flag is lowered after the change, because the change is immediate only while it is
        // still up.
        GameModel::Instance().SetIsFirstStart(false);
        runner.step();
        // Entering again brings another room, so both pointers are fetched afresh each time.
        room = view->GetRoom();
        ASSERT_NE(room, nullptr);
        script = room->getComponent<RoomRoot>();
        ASSERT_NE(script, nullptr);
    }

    // The name of what a finger at the centre of name's collider touches.
    std::string touchedAt(const std::string& name) {
        Node* target = script->FindObjectByName(name);
        // A missing object or collider comes back as text such as "no i_C__TakeCarNozzle", so the
        // failed comparison names its cause.
        if (!target || !target->getComponent<BoxCollider>()) return "no " + name;
        const glm::vec3 screenPoint =
            Camera::main()->worldToScreenPoint(target->getComponent<BoxCollider>()->worldCenter());
        // The point comes from the target, but the answer is whatever the picker meets there,
        // which is how a cover in front shows up.
        const PickHit hit = Picker::pickColliders(engine().scene(), {screenPoint.x, screenPoint.y});
        return hit.node() ? hit.node()->name() : "nothing";
    }

    Engine& engine() { return runner.engine(); }

    HeadlessRunner runner{screen(), options()};
    RoomViewController* view = nullptr;
    Node* room = nullptr;
    RoomRoot* script = nullptr;
};

TEST_F(CourtyardLocks, TheFilterInTheGreenDumpsterIsReachedOnlyOnceTheLidIsOpen) {
    enter(ROOM_ROTATE_POSITIONS::BACK);
    EXPECT_EQ(touchedAt("i_C__TakeCarNozzle"), "i_C__GreenDumpsterCap");
    script->setLogicVar("CourtyardGreenDumpsterIsUnlocked", true);
    script->SetAnimationBool("GreenDumpsterState", true);
    // The lid is moved by an animator flag and takes time to swing, so a second passes before
    // picking again.
    runner.runFor(1.0);
    EXPECT_EQ(touchedAt("i_C__TakeCarNozzle"), "i_C__TakeCarNozzle");
    script->SetAnimationBool("GreenDumpsterState", false);
    runner.runFor(1.0);
    EXPECT_EQ(touchedAt("i_C__TakeCarNozzle"), "i_C__GreenDumpsterCap") << "shut again";
}

TEST_F(CourtyardLocks, TheKeycardUnderTheBlueDumpsterIsReachedOnlyOnceItIsPushedAside) {
    for (const ROOM_ROTATE_POSITIONS facing : {ROOM_ROTATE_POSITIONS::FRONT, ROOM_ROTATE_POSITIONS::RIGHT}) {
        enter(facing);
        EXPECT_EQ(touchedAt("i_C__TakeHardCodeCard"), "i_C__GarbageContainer") << static_cast<int>(facing);
        EXPECT_EQ(touchedAt("p_C__CardUnderDumpsterPlace"), "i_C__GarbageContainer") << static_cast<int>(facing);
        // The true jumps straight to the end pose, so one step is enough here. On the loop's
        // second pass the container must cover the card again, so entering has to bring the
        // dumpster back unmoved.
        script->PlayAnimation("MoveBlueDumpster3", true);
        runner.step();
        EXPECT_EQ(touchedAt("i_C__TakeHardCodeCard"), "i_C__TakeHardCodeCard") << static_cast<int>(facing);
        EXPECT_EQ(touchedAt("p_C__CardUnderDumpsterPlace"), "p_C__CardUnderDumpsterPlace") << static_cast<int>(facing);
        GameModel::Instance().SetIsFirstStart(true);  // the next entry at once again
        GameState::SetCurrentState(GameStates::RoomState);
    }
}

}  // namespace
}  // namespace bl
