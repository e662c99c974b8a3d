// What a renderer is handed: drawn shapes in hierarchy order with their world placement and own colours,
// live particles, and the camera's image effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestScreenPlatform.h"
#include "engine/Engine.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Glitch.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {
namespace {

// Builds small scenes and compares the draw list made from them with what should be visible
// through one camera. Nodes, components and camera settings are changed directly, then
// buildDrawList() is called again, since a list is a snapshot that later changes do not reach. No
// frame is stepped, so the results depend only on the state set up in each test.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        Node* cameraNode = scene().createNode("MainCamera");
        cameraNode->setPosition({0.0f, 0.0f, -20.0f});
        camera = cameraNode->addComponent<Camera>();
    }
    Scene& scene() { return engine.scene(); }
    Node* shaped(const std::string& name, Node* parent = nullptr, ShapeKind kind = ShapeKind::Box) {
        Node* node = scene().createNode(name, parent);
        node->addComponent<Shape>(kind);
        return node;
    }
    // Builds a fresh list at each call, so a changed mask or node shows up in the next comparison.
    std::vector<std::string> drawnNames() {
        std::vector<std::string> names;
        for (const ShapeDraw& draw : buildDrawList(scene(), *camera).shapes) names.push_back(draw.node->name());
        return names;
    }

    // Must stay declared before the engine, which is constructed from it: members are initialised
    // in declaration order and destroyed in reverse.
    TestScreenPlatform platform;
    Engine engine{platform};
    Camera* camera = nullptr;
};

TEST_F(DrawListTest, ShapesComeInHierarchyOrderAndOnlyWhatIsShown) {
    Node* room = shaped("Room");
    shaped("Table", room);
    shaped("Hidden", room)->setActive(false);
    shaped("Switched off", room)->getComponent<Shape>()->setEnabled(false);
    // A child of Table, so it is listed right after Table and before Room's later children.
    shaped("Cup", room->findChild("Table"));
    Node* detail = shaped("Detail", room);
    // The default mask still draws layer 3; only the narrower mask further down drops it.
    detail->setLayer(3);
    shaped("Lamp");
    room->findChild("Hidden")->setAsLastSibling();

    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Room", "Table", "Cup", "Detail", "Lamp"}));
    // 309 is 256 + 32 + 16 + 4 + 1. Layer 3 would need the bit worth 8, which is not in the sum,
    // so Detail goes.
    camera->cullingMask = 309;  // low quality: layers 0, 2, 4, 5, 8
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Room", "Table", "Cup", "Lamp"}));
}

TEST_F(DrawListTest, TheWorldMatrixPlacesTheUnitPrimitiveWhereTheShapeIs) {
    Node* parent = scene().createNode("Parent");
    parent->setPosition({1.0f, 2.0f, 3.0f});
    parent->setLocalScale({2.0f, 2.0f, 2.0f});
    Node* node = shaped("Crate", parent);
    auto* shape = node->getComponent<Shape>();
    shape->size = {1.0f, 2.0f, 3.0f};
    shape->offset = {0.5f, 0.0f, 0.0f};
    const ShapeDraw draw = buildDrawList(scene(), *camera).shapes.at(0);
    // The unit box's +x+y+z corner: offset + size / 2, then the parent's scale and position.
    const glm::vec3 corner = glm::vec3(draw.world * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // Before the parent the corner is (0.5 + 0.5, 1, 1.5) = (1, 1, 1.5). Doubled and moved by (1,
    // 2, 3) it is (3, 4, 6). The offset is scaled by the parent as well. These values are exact in
    // binary, so plain equality holds.
    EXPECT_EQ(corner, glm::vec3(1.0f + 2.0f * 1.0f, 2.0f + 2.0f * 1.0f, 3.0f + 2.0f * 1.5f));
}

TEST_F(DrawListTest, EachCopyKeepsItsOwnColour) {
    Node* floor = shaped("i_R__LabFloorAtBasement");
    floor->getComponent<Shape>()->color = {0.2f, 0.2f, 0.2f, 1.0f};
    Node* copy = scene().instantiate(*floor);
    // Recoloured only after copying: if the two shared a colour, the first entry would change as
    // well.
    copy->getComponent<Shape>()->color = glm::vec4(75, 78, 79, 255) / 255.0f;
    const DrawList list = buildDrawList(scene(), *camera);
    // Stops the test here on a wrong count, before the entries are indexed.
    ASSERT_EQ(list.shapes.size(), 2u);
    EXPECT_EQ(list.shapes[0].color, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(list.shapes[1].color, glm::vec4(75, 78, 79, 255) / 255.0f);
}

TEST_F(DrawListTest, TheCamerasEnabledEffectsAndLiveParticlesAreListed) {
    camera->node()->addComponent<Bloom>();
    auto* glitch = camera->node()->addComponent<Glitch>();
    glitch->intensity = 0.4f;
    Node* steam = scene().createNode("Steam");
    steam->setPosition({0.0f, 1.0f, 0.0f});
    auto* emitter = steam->addComponent<ParticleEmitter>();
    // Set before play(), which releases the three particles at once, with no time having to pass.
    emitter->burst = 3;
    emitter->play();

    DrawList list = buildDrawList(scene(), *camera);
    EXPECT_TRUE(list.effects.bloom);
    EXPECT_TRUE(list.effects.glitch);
    EXPECT_FLOAT_EQ(list.effects.glitchIntensity, 0.4f);
    ASSERT_EQ(list.particles.size(), 3u);
    // The particle has not moved yet, so it is still at the emitter's position.
    EXPECT_EQ(list.particles[0].position, glm::vec3(0.0f, 1.0f, 0.0f));

    // Two different switches are tried: a disabled component for the effect and an inactive node
    // for the particles.
    glitch->setEnabled(false);
    steam->setActive(false);
    list = buildDrawList(scene(), *camera);
    EXPECT_FALSE(list.effects.glitch);
    EXPECT_TRUE(list.particles.empty());
}

}  // namespace
}  // namespace bl
