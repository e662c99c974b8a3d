// A collider added without a size fits its node's own shapes, else its children's shapes in its local
// space, else a unit cube.
#include <functional>

#include "InputFixture.h"
#include "engine/render/Shape.h"

namespace bl {
namespace {

// Builds a node, adds a BoxCollider without arguments and compares the centre and size it took. A
// FitCase holds the function that furnishes the node, and the test calls it before adding the
// collider, since the fit comes from what the node holds by then. A second test covers a size
// given by the caller and a cloned node.
struct FitCase {
    const char* what;
    std::function<void(Scene&, Node&)> build;
    glm::vec3 center;
    glm::vec3 size;
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

class ColliderFitTest : public InputFixture {};

TEST_F(ColliderFitTest, AnAddedColliderFitsWhatTheObjectShows) {
    const FitCase cases[] = {
        {"its own shape",
         [](Scene&, Node& n) {
             n.addComponent<Shape>(ShapeKind::Box, glm::vec3(2.0f, 3.0f, 4.0f))->offset = {1, 0, 0};
         },
         {1.0f, 0.0f, 0.0f},
         {2.0f, 3.0f, 4.0f}},
        {"its own quad, which has no depth",
         [](Scene&, Node& n) { n.addComponent<Shape>(ShapeKind::Quad, glm::vec3(2.0f, 1.0f, 5.0f)); },
         {0.0f, 0.0f, 0.0f},
         {2.0f, 1.0f, 0.0f}},
        {"its own shape, not its children's",
         [](Scene& s, Node& n) {
             n.addComponent<Shape>(ShapeKind::Sphere);
             // Counting this child would stretch the box to about x = 10.5, so the expected unit
             // size proves it was left out.
             s.createNode("Far", &n)->addComponent<Shape>()->offset = {10, 0, 0};
         },
         {0.0f, 0.0f, 0.0f},
         {1.0f, 1.0f, 1.0f}},
        {"its children's shapes, placed, turned and stretched",
         [](Scene& s, Node& n) {
             // A covers x 1.5 to 2.5 and B covers x -1.5 to -0.5 and y -1 to 1, while Deeper
             // reaches z = 1.5. Together they span x -1.5 to 2.5, which gives width 4 and centre
             // 0.5.
             Node* a = s.createNode("A", &n);
             a->setLocalPosition({2.0f, 0.0f, 0.0f});
             a->addComponent<Shape>();
             Node* b = s.createNode("B", &n);
             b->setLocalPosition({-1.0f, 0.0f, 0.0f});
             b->setLocalEulerAngles({0.0f, 0.0f, 90.0f});
             b->setLocalScale({2.0f, 1.0f, 1.0f});  // turned upright: 1 wide, 2 tall
             b->addComponent<Shape>();
             s.createNode("Deeper", a)->addComponent<Shape>()->offset = {0.0f, 0.0f, 1.0f};
         },
         {0.5f, 0.0f, 0.5f},
         {4.0f, 2.0f, 2.0f}},
        {"nothing: a unit cube", [](Scene&, Node&) {}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    };
    for (const FitCase& c : cases) {
        Node* node = scene().createNode("Object");
        node->setLocalScale({3.0f, 3.0f, 3.0f});  // the object's own scale plays no part: the fit is local
        c.build(scene(), *node);
        auto* collider = node->addComponent<BoxCollider>();
        expectNear(collider->center(), c.center, c.what);
        expectNear(collider->size(), c.size, c.what);
        scene().destroy(node);
        frame();
    }
}

TEST_F(ColliderFitTest, AGivenSizeIsKeptAndACopyKeepsTheFit) {
    Node* node = scene().createNode("Crate");
    node->addComponent<Shape>(ShapeKind::Box, glm::vec3(2.0f));
    auto* given = node->addComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.5f));
    EXPECT_EQ(given->size(), glm::vec3(0.5f));

    // The fit follows the Shape of size 2, not the collider of size 0.5 that already sits on the
    // node.
    auto* fitted = node->addComponent<BoxCollider>();
    EXPECT_EQ(fitted->size(), glm::vec3(2.0f));
    Node* copy = scene().instantiate(*node);
    // Index 1 is the fitted collider, as index 0 is the one with the given size.
    EXPECT_EQ(copy->getComponents<BoxCollider>()[1]->size(), glm::vec3(2.0f));
}

}  // namespace
}  // namespace bl
