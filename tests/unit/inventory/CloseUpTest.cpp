// The close-up view: showing an inventory copy or a room object, turning it with a finger, double tap,
// tap beside, and putting it back where it was.
#include <glm/gtc/quaternion.hpp>

#include "InventoryFixture.h"
#include "engine/core/Euler.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/inventory/CloseUpRotator.h"
#include "game/inventory/ItemScaleRules.h"

namespace bl {
namespace {

// Drives the close-up view with direct calls and simulated fingers, and compares the shown
// object's position, turn and scale with what is expected. SetItem is accepted in RoomState,
// switches to ShadeState and brings the object before the camera, after which the rotator listens
// for touches. ReturnItem stops the listening at once, but RoomState comes back when the object
// has flown home, so the tests wait between the steps. CloseUpTouchTest starts with an object
// already shown and sends its touches relative to that object's pixel.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " axis " << i;
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class CloseUpTest : public InventoryFixture {
protected:
    void SetUp() override {
        // The start screen has to be left first: while it is up, copies land in their slots
        // without a flight.
        leaveStartScreen();
        buildInterface();
        rotator = shade->node()->getComponent<CloseUpRotator>();
        ASSERT_NE(rotator, nullptr);
    }

    // The pixel the centre of an object shows at.
    glm::vec2 pixelOf(const Node& n) {
        // The collider's centre is used, not the node's origin, since an object's shape need not
        // be centred on its origin and the touch has to land on the collider.
        return glm::vec2(Camera::main()->worldToScreenPoint(n.getComponent<BoxCollider>()->worldCenter()));
    }

    CloseUpRotator* rotator = nullptr;
};

TEST_F(CloseUpTest, AnInventoryCopyIsShownLargeInFrontOfEverythingLookingDown) {
    ItemButton* slot = inventory->AddItemToInventory(roomItem("Screwdrive"));
    // Lets the copy finish its flight into the slot, so the close-up starts from a copy at rest.
    wait(2.5);
    Node* copy = slot->CurrentObject.get();
    const glm::vec3 size = copy->getComponent<BoxCollider>()->size();

    shade->SetItem(copy, ShadeController::LOOK_TO_BOTTOM, "");
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState);
    EXPECT_TRUE(shade->Content->activeSelf());
    EXPECT_EQ(copy->parent(), shade->ItemHolder->node())
        << "the copy is held by the close-up, drawn over its shade and sized apart from the bar's scale";
    wait(0.45);

    expectNear(copy->position(), {0, 0.6f, -107}, 1e-3f, "world position");
    EXPECT_NEAR(angleBetween(copy->rotation(), quatFromEuler(ShadeController::LOOK_TO_BOTTOM)), 0.0f, 0.1f);
    const float scale = ItemScaleRules::closeUpScale(true, size.x, size.y, 16.0f / 9.0f, 1.0f);
    EXPECT_NEAR(copy->localScale().x, scale, 1e-2f);
    EXPECT_TRUE(rotator->isListening());
    EXPECT_NEAR(shade->ShadeBack->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(shade->ItemNameText->text(), "Screwdriver");
    // The plate rests with its lower edge above the inventory bar (74 units up at most).
    const RectTransform& plate = *shade->ItemNameHolder;
    EXPECT_GT(plate.anchoredPosition().y - plate.height() * 0.5f, 74.0f);

    // The parent changes back within the call, while the state follows when the flight has ended.
    shade->ReturnItem();
    EXPECT_EQ(copy->parent(), slot->node()) << "back in its slot as it flies home";
    wait(1.5);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    EXPECT_EQ(copy->parent(), slot->node());
}

TEST_F(CloseUpTest, ARoomObjectIsSizedForTheZoomedRoomAndReturnsToItsPlace) {
    // Position, turn and scale all differ from the defaults, so a return that merely reset them
    // would fail below.
    Node* object = roomItem("TakeBoxKey", {2.0f, -1.0f, 3.0f});
    object->setLocalEulerAngles({0, 30, 0});
    object->setLocalScale(glm::vec3(1.5f));
    shade->SetItem(object, ShadeController::LOOK_TO_TOP, "");
    wait(0.45);
    expectNear(object->position(), {0, 0.6f, -107}, 1e-3f, "shown");
    EXPECT_NEAR(angleBetween(object->rotation(), quatFromEuler(ShadeController::LOOK_TO_TOP)), 0.0f, 0.1f);

    shade->ReturnItem();
    EXPECT_FALSE(rotator->isListening());
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState);
    // The two waits bracket the end of the flight: it is still going 0.45 s after the return and
    // over by 0.55 s.
    wait(0.45);
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState) << "the flight back has not ended yet";
    wait(0.1);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    EXPECT_FALSE(shade->Content->activeSelf());
    expectNear(object->position(), {2, -1, 3}, 1e-3f, "back in place");
    expectNear(object->localScale(), glm::vec3(1.5f), 1e-4f, "its own size");
    EXPECT_NEAR(angleBetween(object->localRotation(), quatFromEuler({0, 30, 0})), 0.0f, 0.1f);
}

TEST_F(CloseUpTest, ShowingIsRefusedOutsideTheRoomState) {
    Node* object = roomItem("TakeBoxKey");
    GameState::SetCurrentState(GameStates::Animation);
    shade->SetItem(object, ShadeController::LOOK_TO_TOP, "");
    EXPECT_FALSE(shade->isShowing());
    EXPECT_FALSE(shade->Content->activeSelf());
    // Returning with nothing shown must leave the state alone; otherwise it would end an animation
    // that the view did not start.
    shade->ReturnItem();
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
}

TEST_F(CloseUpTest, ANameGivenByTheCallerReplacesTheObjectsOwn) {
    // The given name is a key into the word table, not the text itself: the object is a key, yet
    // the plate shows the book's title.
    shade->SetItem(roomItem("TakeBoxKey"), ShadeController::LOOK_TO_TOP, "TakeRoomBook");
    EXPECT_EQ(shade->ItemNameText->text(), "N++ programming language handbook");
}

class CloseUpTouchTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        object = roomItem("TakeCocktailBook");
        object->addComponent<Selectable>()->deselectOnFingerUp = true;
        shade->SetItem(object, ShadeController::LOOK_TO_TOP, "");
        // The opening flight must be over before the pixel is taken, because the object is still
        // moving until then and touches would miss it.
        wait(0.5);
        ASSERT_TRUE(rotator->isListening());
        centre = pixelOf(*object);
        tapsOnObject = 0;
        rotator->tapOnObject.add([this] { ++tapsOnObject; });
    }

    Node* object = nullptr;
    glm::vec2 centre{0.0f};
    int tapsOnObject = 0;
};

TEST_F(CloseUpTouchTest, DraggingRightTurnsTheObjectAboutTheVerticalAxis) {
    const glm::quat before = object->rotation();
    runner.drag(centre, centre + glm::vec2(100, 0), 0.4);
    // Multiplying by the inverse of the earlier rotation on the right leaves just the added turn,
    // expressed in world axes.
    const glm::quat turn = object->rotation() * glm::inverse(before);
    EXPECT_NEAR(angleBetween(turn, quatFromEuler({0, -20, 0})), 0.0f, 0.2f) << "100 px of 1920 is 20 degrees";
    EXPECT_EQ(tapsOnObject, 0);
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState);
}

TEST_F(CloseUpTouchTest, DraggingUpTurnsItAboutTheHorizontalAxisAfterWhatItAlreadyHas) {
    runner.drag(centre, centre + glm::vec2(100, 0), 0.3);
    const glm::quat afterFirst = object->rotation();
    runner.drag(centre, centre + glm::vec2(0, 50), 0.3);
    const glm::quat turn = object->rotation() * glm::inverse(afterFirst);
    // 50 px at 0.2 degrees per pixel is 10 degrees. The turn is about the world's horizontal axis;
    // about the object's own axis, the first drag would have tilted the result.
    EXPECT_NEAR(angleBetween(turn, quatFromEuler({10, 0, 0})), 0.0f, 0.2f);
}

TEST_F(CloseUpTouchTest, ADoubleTapPutsTheObjectBackToHowItWasHandedOver) {
    runner.drag(centre, centre + glm::vec2(150, 80), 0.3);
    // The pause sets the drag apart from the taps, while the two taps follow each other without a
    // wait so that they count as a pair.
    wait(0.4);
    runner.tap(centre);
    // The first tap is reported immediately and not held back to see whether a second one follows.
    EXPECT_EQ(tapsOnObject, 1);
    runner.tap(centre);
    EXPECT_EQ(tapsOnObject, 1) << "the second tap of a double tap is no tap on the object";
    wait(0.35);
    EXPECT_NEAR(angleBetween(object->rotation(), quatFromEuler(ShadeController::LOOK_TO_TOP)), 0.0f, 0.1f);
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState);
}

TEST_F(CloseUpTouchTest, ATapBesideTheObjectPutsItBack) {
    // The object is shown at the middle of the screen, near x = 960, so a tap at x = 100 is well
    // clear of it.
    runner.tap({100, 540});
    EXPECT_FALSE(rotator->isListening());
    EXPECT_NEAR(shade->ShadeBack->alpha(), 1.0f, 0.2f);
    // The backdrop is gone after 0.16 s, long before the state returns to RoomState at the end of
    // the object's flight.
    wait(0.16);
    EXPECT_NEAR(shade->ShadeBack->alpha(), 0.0f, 1e-4f) << "the backdrop fades at once";
    wait(0.4);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    EXPECT_EQ(tapsOnObject, 0);
    EXPECT_TRUE(object->getComponent<BoxCollider>()->enabled());
    // A second collider serves the turning while the object is shown; left behind, it would go
    // back into the room with the object.
    EXPECT_EQ(object->getComponents<BoxCollider>().size(), 1u) << "the turning collider is gone";
}

TEST_F(CloseUpTouchTest, TheShadeLetsTapsThroughToTheObject) {
    runner.tap(centre);
    EXPECT_EQ(tapsOnObject, 1);
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState);
}

}  // namespace
}  // namespace bl
