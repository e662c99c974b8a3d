// Selectables: selected when a finger goes down on them, told when a finger is released over them (never
// after a swipe), and deselected on release after the tap report.
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Picker.h"
#include "engine/input/Selectable.h"

namespace bl {
namespace {

// Puts Selectables on collider boxes, touches them through the input queue and checks their
// selection and release reports. selectableBox builds such an object and subscribes a listener
// that writes the object's name into released, so a test can read which objects were told and in
// what order. The order within a release matters: the tap listeners still see the selection, which
// is dropped afterwards.
class SelectableTest : public InputFixture {
protected:
    Selectable* selectableBox(const std::string& name, const glm::vec3& position, bool deselectOnUp = true) {
        auto* selectable = box(name, position)->addComponent<Selectable>();
        selectable->deselectOnFingerUp = deselectOnUp;
        // The name is captured by value, since the listener runs long after the parameter is gone.
        selectable->onFingerReleased.add([this, name](const Finger&) { released.push_back(name); });
        return selectable;
    }
    std::vector<std::string> released;
};

TEST_F(SelectableTest, AFingerDownSelectsAndTheTapReportComesBeforeDeselectOnRelease) {
    Selectable* item = selectableBox("Item", {});
    bool selectedAtTap = false;
    input().onFingerTap.add([&](const Finger&) { selectedAtTap = item->isSelected(); });

    input().pointerDown(4, pixelOf({}));
    frame();
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->selectingFinger(), 4);
    input().pointerUp(4, pixelOf({}));
    frame();
    EXPECT_TRUE(selectedAtTap);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(released, std::vector<std::string>{"Item"});
}

TEST_F(SelectableTest, ATapBesideTheObjectSelectsNothing) {
    Selectable* item = selectableBox("Item", {});
    // Starts as true, so the test also fails if the tap is not reported at all.
    bool selectedAtTap = true;
    input().onFingerTap.add([&](const Finger&) { selectedAtTap = item->isSelected(); });
    tap(pixelOf({3.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(selectedAtTap);
    EXPECT_TRUE(released.empty());
}

TEST_F(SelectableTest, ASwipeEndingOverAnObjectIsNotAReleaseOverIt) {
    selectableBox("Left", {-3.0f, 0.0f, 0.0f});
    selectableBox("Right", {3.0f, 0.0f, 0.0f});
    // The boxes are 6 units or 432 px apart, which in 0.2 s is a swipe.
    drag(pixelOf({-3.0f, 0.0f, 0.0f}), pixelOf({3.0f, 0.0f, 0.0f}), 0.2f);
    EXPECT_TRUE(released.empty());
    // The same move made slowly is no swipe: the finger is released over the object it ends on.
    drag(pixelOf({-3.0f, 0.0f, 0.0f}), pixelOf({3.0f, 0.0f, 0.0f}), 0.8f);
    // The finger went down on Left, yet Right is told: a release belongs to the object under the
    // finger at the end, not to the one selected at the start.
    EXPECT_EQ(released, std::vector<std::string>{"Right"});
}

TEST_F(SelectableTest, APartWithoutItsOwnSelectableAnswersForTheObjectAboveIt) {
    Node* cabinet = scene().createNode("Cabinet");
    auto* selectable = cabinet->addComponent<Selectable>();
    // Has a collider but no Selectable, so the lookup has to climb from the hit node to its
    // parent.
    box("Door", {1.0f, 0.0f, 0.0f}, glm::vec3(1.0f), cabinet);
    EXPECT_EQ(Picker::selectableUnder(scene(), pixelOf({1.0f, 0.0f, 0.0f})), selectable);
    selectable->setEnabled(false);
    // Disabling the Selectable leaves the door's collider in place, so the ray still hits but
    // finds no one to answer.
    EXPECT_EQ(Picker::selectableUnder(scene(), pixelOf({1.0f, 0.0f, 0.0f})), nullptr);
}

TEST_F(SelectableTest, ASelectionKeptAfterReleaseGivesWayToTheNextTouch) {
    Selectable* kept = selectableBox("Kept", {}, false);
    tap(pixelOf({}));
    EXPECT_TRUE(kept->isSelected());
    tap(pixelOf({}));
    EXPECT_TRUE(kept->isSelected());
    // Nothing lies at this spot. A touch on empty space is enough to end the kept selection, while
    // the second tap on the object itself left it selected.
    tap(pixelOf({4.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(kept->isSelected());
}

TEST_F(SelectableTest, RemoveAllListenersSilencesTheReleaseReport) {
    Selectable* item = selectableBox("Item", {});
    // Also removes the listener added by selectableBox, so released stays empty although the tap
    // hits the item.
    item->removeAllListeners();
    tap(pixelOf({}));
    EXPECT_TRUE(released.empty());
}

TEST_F(SelectableTest, AListenerThatThrowsIsLoggedAndTheOthersStillHearTheFinger) {
    Selectable* item = selectableBox("Item", {});
    item->onFingerReleased.add([](const Finger&) { throw std::runtime_error("broken room script"); });
    bool up = false;
    input().onFingerUp.add([&](const Finger&) { up = true; });
    LogCapture log;
    tap(pixelOf({}));
    EXPECT_TRUE(log.contains("broken room script"));
    EXPECT_EQ(released, std::vector<std::string>{"Item"});
    // The exception ends with the listener that threw it: the finger-up event still goes out and
    // the item is still deselected.
    EXPECT_TRUE(up);
    EXPECT_FALSE(item->isSelected());
}

}  // namespace
}  // namespace bl
