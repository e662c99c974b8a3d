// Transforms: Euler angles read back as given, world placement kept or not when reparenting.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Euler.h"
#include "engine/scene/Scene.h"

namespace bl {
namespace {

// Checks rotation first on bare quaternions and then through nodes in a scene, along with
// reparenting and lookup by path. Vectors are compared here with a tolerance of 0.001 per
// component, since trigonometry and float rounding rarely give exact values. Angles are compared
// as plain numbers, so 360 does not count as 0.
void expectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-3f))) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                          << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(TransformTest, EulerAnglesRoundTripInZeroTo360) {
    // The x angles stay between 0 and 80, short of the 90 degrees where one rotation starts to
    // have several equally good readings.
    for (glm::vec3 e : {glm::vec3(0, 0, 0), glm::vec3(15, 340, 0), glm::vec3(30, 45, 60), glm::vec3(0, 270, 0),
                        glm::vec3(80, 10, 350)}) {
        expectNear(eulerFromQuat(quatFromEuler(e)), e, "round trip");
    }
    expectNear(eulerFromQuat(quatFromEuler({0, -90, 0})), {0, 270, 0}, "negative angles read back in [0, 360)");
}

TEST(TransformTest, RotationsApplyZThenXThenY) {
    // y by 90 turns +z (away from the viewer) towards +x.
    expectNear(quatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}, "y turn");
    // z first, then x: (x=90, z=90) sends +x to +y, then x-tilt sends +y to +z.
    expectNear(quatFromEuler({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1}, "z then x");
}

TEST(TransformTest, AnglesSetByHandReadBackAsGivenEvenPastNinety) {
    Scene scene;
    Node* n = scene.createNode("lid");
    // A tilt of 170 about x is the same rotation as (10, 180, 180), so the quaternion alone cannot
    // tell which was meant. The node has to remember the angles it was given, and a copy has to
    // take them along.
    n->setLocalEulerAngles({170, 0, 0});
    expectNear(n->localEulerAngles(), {170, 0, 0}, "hint kept");
    Node* copy = scene.instantiate(*n);
    expectNear(copy->localEulerAngles(), {170, 0, 0}, "copies keep the reading");
}

TEST(TransformTest, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    Scene scene;
    Node* parent = scene.createNode("parent");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale(glm::vec3(2.0f));
    Node* child = scene.createNode("child");
    child->setLocalPosition({1, 2, 3});
    child->setParent(parent, true);
    expectNear(child->position(), {1, 2, 3}, "world kept");
    // Under a parent scaled by 2 the child's local scale has to become 0.5 for this to hold.
    expectNear(child->lossyScale(), {1, 1, 1}, "world scale kept");

    Node* other = scene.createNode("other");
    other->setLocalPosition({1, 0, 0});
    other->setParent(parent, false);
    expectNear(other->localPosition(), {1, 0, 0}, "local kept");
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 about y to (0, 0, -2), then moved
    // by the parent's (10, 0, 0).
    expectNear(other->position(), {10, 0, -2}, "placed by the parent: turned towards -z and doubled");
}

TEST(TransformTest, FindByPathStartsAnywhereThenWalksDirectChildren) {
    Scene scene;
    Node* container = scene.createNode("ScaleContainer");
    Node* room = container->createChild("WorkshopRoom");
    Node* view = room->createChild("p_R__StartGameView");
    // A node of the same name one level deeper, which the path must not match, since Deep is not
    // named in it.
    room->createChild("Deep")->createChild("p_R__StartGameView");
    EXPECT_EQ(scene.findPath("WorkshopRoom/p_R__StartGameView"), view);
    EXPECT_EQ(scene.findPath("WorkshopRoom/Missing"), nullptr);
    EXPECT_EQ(room->path(), "ScaleContainer/WorkshopRoom");
}

}  // namespace
}  // namespace bl
