// The backdrops behind the rooms: one per room and the laboratory's dark one, each filling the screen
// without catching taps; replacing them, their trigger, and the camera's glitch switch.
#include "RoomViewFixture.h"

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Glitch.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/CameraController.h"

namespace bl {
namespace {

// Drives the background controller through room changes and triggers and looks at the node it
// holds as current, the older ones still fading out of its children, and the animator on the
// garage's backdrop. The names in this table, with the backs postfix added, feed the first test.
// The camera cases reach the glitch component both through the camera's node and through the
// camera controller. The last test stands apart from the fixture and compares two folders on disk.
const char* const rooms[] = {
    ResourcesModel::LEVEL_APARTMENT_ROOM, ResourcesModel::LEVEL_BASEMENT_ROOM,    ResourcesModel::LEVEL_COURTYARD_ROOM,
    ResourcesModel::LEVEL_GARAGE_ROOM,    ResourcesModel::LEVEL_HARDCODEBAR_ROOM, ResourcesModel::LEVEL_LAB03_ROOM,
    ResourcesModel::LEVEL_PORCHBAR_ROOM,  ResourcesModel::LEVEL_ROOM412_ROOM,     ResourcesModel::LEVEL_ROOM588_ROOM,
    ResourcesModel::LEVEL_ROOM637_ROOM,   ResourcesModel::LEVEL_STORAGE_ROOM,     ResourcesModel::LEVEL_WORKSHOP_ROOM};

class BackdropTest : public RoomViewFixture {};

TEST_F(BackdropTest, EveryRoomHasABackdropThatFillsTheScreenAndLetsTapsThrough) {
    std::vector<std::string> names;
    for (const char* room : rooms) names.push_back(std::string(room) + ResourcesModel::BACKS_POSTFIX);
    // The dark laboratory is not a room of its own, so its full name is added by hand, making 13
    // backdrops to check.
    names.push_back("Lab03RoomBackLightOff");
    for (const std::string& name : names) {
        // The checks follow with no frame in between, so the new backdrop must be in place when
        // this call returns.
        backgrounds->ChangeRoomBackground(name);
        Node* back = backgrounds->currentBackground.get();
        ASSERT_NE(back, nullptr) << name;
        EXPECT_EQ(back->name(), name);
        EXPECT_EQ(back->parent(), backgrounds->node());
        const RectTransform* rect = back->getComponent<RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        // Anchors at 0 and 1 tie the rectangle to opposite corners of its parent, so it stretches
        // with the parent on either axis.
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f)) << name;
        EXPECT_EQ(rect->anchorMax(), glm::vec2(1.0f)) << name;
        int pictures = 0;
        // The walk covers the whole tree because one nested image left as a raycast target would
        // be enough to swallow a tap.
        back->forEachInTree([&](Node& n) {
            if (const Image* image = n.getComponent<Image>()) {
                ++pictures;
                EXPECT_FALSE(image->raycastTarget) << name << "/" << n.name() << " would catch taps meant for the room";
            }
        });
        EXPECT_GE(pictures, 4) << name << " should be a picture, not an empty frame";
    }
}

TEST_F(BackdropTest, TheOutgoingBackdropStaysASecondUnderTheNewOne) {
    backgrounds->ChangeRoomBackground("WorkshopRoomBack");
    // A handle is kept instead of a raw pointer, since it reads as null once the node is
    // destroyed, which is what the checks below wait for.
    Handle<Node> first = backgrounds->currentBackground;
    wait(0.5);
    backgrounds->ChangeRoomBackground("CourtyardRoomBack");
    Handle<Node> second = backgrounds->currentBackground;
    wait(0.5);
    backgrounds->ChangeRoomBackground("GarageRoomBack");
    // Later siblings are drawn over earlier ones, so being the last child means lying on top. Both
    // older backdrops are still children at this point.
    EXPECT_EQ(backgrounds->node()->child(backgrounds->node()->childCount() - 1), backgrounds->currentBackground.get())
        << "the new backdrop lies on top";
    // The workshop was replaced at 0.5 s and the courtyard at 1.0 s. Now, at 1.55 s, the first has
    // been out for 1.05 s and is gone, while the second has been out for 0.55 s and must remain.
    // The next wait brings the second to 1.05 s.
    wait(0.55);
    EXPECT_EQ(first.get(), nullptr) << "1 s after it was replaced";
    EXPECT_NE(second.get(), nullptr);
    wait(0.5);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_NE(backgrounds->currentBackground.get(), nullptr);
}

TEST_F(BackdropTest, TheCurrentRoomsBackdropIsTheRoomNameAndBack) {
    GameModel::Instance().SetCurrentRoom("BasementRoom");
    // Called without a name, the controller takes the room from the game model, so the room must
    // be set first.
    backgrounds->ChangeRoomBackground();
    EXPECT_EQ(backgrounds->currentBackground->name(), "BasementRoomBack");
}

TEST_F(BackdropTest, TheGaragesBackdropAnswersTheEndOfTheGameTrigger) {
    backgrounds->TrigBackAnimation("isEndGame");  // no backdrop yet: nothing
    backgrounds->ChangeRoomBackground("GarageRoomBack");
    Node* back = backgrounds->currentBackground.get();
    Animator* animator = back->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasParameter("isEndGame"));
    // The starting height is read before the trigger, so the check measures how far the door moved
    // and does not depend on where the layout puts it.
    const float doorBefore = back->findChild("GarageDoor")->localPosition().y;
    // An empty trigger name must leave the animator in its closed state, even after a frame has
    // passed.
    backgrounds->TrigBackAnimation("");
    frame();
    EXPECT_TRUE(animator->isInState("Closed"));
    backgrounds->TrigBackAnimation("isEndGame");
    wait(4.2);
    EXPECT_TRUE(animator->isInState("EndGame"));
    EXPECT_GT(back->findChild("GarageDoor")->localPosition().y, doorBefore + 1000.0f) << "the door has rolled up";
    EXPECT_TRUE(back->findChild("Daylight")->activeSelf());
}

TEST_F(BackdropTest, ATriggerOnABackdropWithoutAnimatorDoesNothing) {
    backgrounds->ChangeRoomBackground("WorkshopRoomBack");
    // If this backdrop ever gains an Animator, the case needs another one without.
    backgrounds->TrigBackAnimation("x");
    EXPECT_EQ(backgrounds->currentBackground->name(), "WorkshopRoomBack");
}

TEST_F(BackdropTest, AMissingBackdropLeavesNoneShown) {
    backgrounds->ChangeRoomBackground("WorkshopRoomBack");
    // A failed load clears the current backdrop; the workshop's must not stay on as the current
    // one.
    backgrounds->ChangeRoomBackground("NoSuchRoomBack");
    EXPECT_EQ(backgrounds->currentBackground.get(), nullptr);
}

TEST_F(BackdropTest, TheCameraIsFittedAtStartAndItsGlitchIsSwitchedWithItsStrengths) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->orthographicSize, CameraController::fittedOrthographicSize(16.0f / 9.0f), 1e-5f);
    CameraController* controller = CameraController::Instance();
    Glitch* glitch = camera->node()->getComponent<Glitch>();
    EXPECT_FALSE(glitch->enabled());
    controller->SetEnableGlitch(true, 0.5f, 0.3f, 0.1f);
    EXPECT_TRUE(glitch->enabled());
    EXPECT_FLOAT_EQ(glitch->flipIntensity, 0.3f);
    // Switching off still writes the strengths: intensity becomes 0.6 although the effect is
    // disabled. The first number is the intensity and the second the flip intensity.
    controller->SetEnableGlitch(false, 0.6f, 0.4f, 0.0f);
    EXPECT_FALSE(glitch->enabled());
    EXPECT_FLOAT_EQ(glitch->intensity, 0.6f);
}

TEST_F(BackdropTest, WithoutAGlitchEffectTheSwitchDoesNothing) {
    Camera::main()->node()->destroyComponent(Camera::main()->node()->getComponent<Glitch>());
    CameraController* controller = CameraController::Instance();
    // The component is destroyed first and the controller's reference then cleared, so the call
    // below finds no effect by either road.
    controller->glitchEffect = nullptr;
    controller->SetEnableGlitch(false, 0, 0, 0);
    EXPECT_EQ(controller->glitchEffect.get(), nullptr);
}

// The test assets mirror the game's: every top-level entry of assets/ but Rooms is there too.
TEST(TestAssetsTest, TheTestAssetsHoldEverythingTheGameSceneNeeds) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(BL_TESTS_DIR) / ".." / "assets";
    const fs::path test = fs::path(BL_TESTS_DIR) / "fixtures" / "rooms" / "assets";
    // The comparison runs one way and by name: an extra entry in the test folder goes unnoticed,
    // and so do differences inside a folder.
    for (const auto& entry : fs::directory_iterator(game)) {
        const std::string name = entry.path().filename().string();
        if (name == "Rooms") continue;
        // exists() follows links, so a link whose target has gone counts as lacking too.
        EXPECT_TRUE(fs::exists(test / name))
            << "tests/fixtures/rooms/assets lacks " << name << ": link it to ../../../../assets/" << name;
    }
}

}  // namespace
}  // namespace bl
