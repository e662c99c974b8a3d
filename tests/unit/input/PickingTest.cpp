// What a touch hits: oriented boxes under their full world matrix, the nearest first, only enabled
// colliders on active nodes of the scene.
#include <functional>

#include "InputFixture.h"
#include "engine/input/Picker.h"

namespace bl {
namespace {

// Places boxes before the camera and checks which node a pick through a given pixel returns. Most
// tests go through hitAt, which turns a world point into its pixel first, so the camera's
// projection is part of what is tested. Expected hits and misses lie close to the edges of a box,
// so a wrong rotation or scale changes the result.
class PickingTest : public InputFixture {
protected:
    // Null means nothing was hit. The camera is orthographic and looks along z, so the z of the
    // point has no effect on the ray.
    Node* hitAt(const glm::vec3& world) { return Picker::pick(scene(), pixelOf(world)).node(); }
};

TEST_F(PickingTest, ABoxUnderARotatedAndStretchedParentIsHitWhereItIsDrawn) {
    Node* parent = scene().createNode("Parent");
    parent->setPosition({2.0f, 1.0f, 0.0f});
    parent->setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    parent->setLocalScale({2.0f, 1.0f, 1.0f});
    Node* child = box("Child", {}, glm::vec3(1.0f), parent);
    // Replaces the world position set by box. The parent's stretch doubles it, so the child sits 2
    // units from its parent.
    child->setLocalPosition({1.0f, 0.0f, 0.0f});
    // The parent's x stretch now runs up the screen: the unit box shows 1 wide and 2 tall.
    const glm::vec3 c = child->position();
    EXPECT_EQ(hitAt(c + glm::vec3(0.0f, 0.9f, 0.0f)), child);
    EXPECT_EQ(hitAt(c + glm::vec3(0.0f, -0.9f, 0.0f)), child);
    EXPECT_EQ(hitAt(c + glm::vec3(0.7f, 0.0f, 0.0f)), nullptr);
    EXPECT_EQ(hitAt(c + glm::vec3(0.0f, 1.1f, 0.0f)), nullptr);

    const PickHit hit = Picker::pick(scene(), pixelOf(child->getComponent<BoxCollider>()->worldCenter()));
    EXPECT_TRUE(hit.lands(*child));
    // A hit on the child also lands on the nodes above it, but not on an unrelated node.
    EXPECT_TRUE(hit.lands(*parent));
    EXPECT_FALSE(hit.lands(*scene().find("MainCamera")));
}

// Turned by 45 degrees, the unit box reaches 0.707 along each axis, and a point is inside while
// |x| + |y| stays below that. So 0.65 is in, while 0.45 + 0.45 = 0.9 is out.
TEST_F(PickingTest, ATurnedBoxIsHitOnItsCornersNotOnItsOldOutline) {
    Node* diamond = box("Diamond", {});
    diamond->setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    EXPECT_EQ(hitAt({0.65f, 0.0f, 0.0f}), diamond);   // inside the corner that now points right
    EXPECT_EQ(hitAt({0.45f, 0.45f, 0.0f}), nullptr);  // inside the unturned square, outside the diamond
}

TEST_F(PickingTest, TheNearestBoxWinsWhicheverWasMadeFirst) {
    for (bool nearFirst : {true, false}) {
        Node* nearBox = nullptr;
        Node* farBox = nullptr;
        if (nearFirst) {
            nearBox = box("Near", {0.0f, 0.0f, 0.0f});
            // Covers x from -0.8 to 1.2, so the ray through the origin crosses both boxes and
            // depth has to decide.
            farBox = box("Far", {0.2f, 0.0f, 3.0f}, glm::vec3(2.0f));
        } else {
            farBox = box("Far", {0.2f, 0.0f, 3.0f}, glm::vec3(2.0f));
            nearBox = box("Near", {0.0f, 0.0f, 0.0f});
        }
        const PickHit hit = Picker::pick(scene(), pixelOf({0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(hit.node(), nearBox);
        EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);   // where the ray enters the near box's front face
        EXPECT_NEAR(hit.distance, 19.2f, 1e-3f);  // from the near plane at z = -19.7
        nearBox->getComponent<BoxCollider>()->setEnabled(false);
        EXPECT_EQ(hitAt({0.0f, 0.0f, 0.0f}), farBox);
        scene().destroy(nearBox);
        scene().destroy(farBox);
        frame();
    }
}

struct Hiding {
    const char* how;
    std::function<void(Node& front)> hide;
};
TEST_F(PickingTest, AHiddenOrSwitchedOffBoxLetsTheTouchThroughToTheOneBehind) {
    const Hiding cases[] = {
        {"collider disabled", [](Node& n) { n.getComponent<BoxCollider>()->setEnabled(false); }},
        {"node inactive", [](Node& n) { n.setActive(false); }},
        {"parent inactive", [](Node& n) { n.parent()->setActive(false); }},
        {"collider removed", [](Node& n) { n.destroyComponent(n.getComponent<BoxCollider>()); }},
    };
    Node* back = box("Back", {0.0f, 0.0f, 5.0f}, glm::vec3(3.0f));
    for (const Hiding& c : cases) {
        // The holder gives the front box a parent of its own, which the case with the inactive
        // parent switches off.
        Node* holder = scene().createNode("Holder");
        Node* front = box("Front", {}, glm::vec3(1.0f), holder);
        // Proves the front box is hit before it is hidden, so the later hit on the back box is due
        // to hide.
        ASSERT_EQ(hitAt({}), front) << c.how;
        c.hide(*front);
        EXPECT_EQ(hitAt({}), back) << c.how;
        scene().destroy(holder);
        frame();
    }
}

TEST_F(PickingTest, CollidersOfAssetTemplatesOutsideTheSceneAreNeverHit) {
    Node* original = box("Crate", {});
    std::unique_ptr<Node> templateCopy = Scene::cloneTree(*original);
    // With the original inactive, the clone's collider is the only one left that could answer at
    // this spot.
    original->setActive(false);
    EXPECT_EQ(hitAt({}), nullptr);
    EXPECT_NE(templateCopy->getComponent<BoxCollider>(), nullptr);
}

TEST_F(PickingTest, AFlatColliderFacingTheCameraIsHit) {
    // With no depth, the ray enters and leaves at the same distance, and that must still count as
    // a hit. The sign covers x from 0 to 2.
    Node* sign = box("Sign", {1.0f, 1.0f, 2.0f}, {2.0f, 1.0f, 0.0f});
    EXPECT_EQ(hitAt({1.9f, 1.0f, 0.0f}), sign);
    EXPECT_EQ(hitAt({2.1f, 1.0f, 0.0f}), nullptr);
}

TEST_F(PickingTest, ABoxScaledToNothingIsNotHit) {
    Node* gone = box("Gone", {});
    // What remains is a line along z, right on the picked ray. A zero scale also leaves the world
    // matrix without an inverse, and the pick has to end in a miss.
    gone->setLocalScale({0.0f, 0.0f, 200.0f});
    EXPECT_EQ(hitAt({}), nullptr);
}

}  // namespace
}  // namespace bl
