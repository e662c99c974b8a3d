// The order in which behaviours hear of their creation, activation, frames and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"

namespace bl {
namespace {

// Checks the scene's lifecycle by writing each hook call down as text, such as "a.Awake", and
// comparing the whole list, so a missing, extra or misplaced call fails. Recorder components write
// through this shared pointer, which the fixture aims at its own list for the length of a test.
// Tests build nodes in the fixture's scene, advance it with frame() or its single steps, and clear
// the list when only later calls matter.
std::vector<std::string>* journal = nullptr;

// A clone carries the label of its source, so the journal cannot tell the two apart; tests that
// copy a node clear the list first.
class Recorder : public Cloneable<Recorder, Behaviour> {
public:
    explicit Recorder(std::string label = "r", int priority = 0) : label_(std::move(label)), priority_(priority) {}
    std::string_view typeName() const override { return "Recorder"; }
    int startPriority() const override { return priority_; }

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void Update(float) override { note("Update"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* hook) {
        // The scene is destroyed after TearDown has reset the pointer, so hooks that run then find
        // null and are dropped.
        if (journal) journal->push_back(label_ + "." + hook);
    }
    std::string label_;
    int priority_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &events; }
    void TearDown() override { journal = nullptr; }
    void frame() {
        // Starts run before updates, so a new component gets Start ahead of its first Update
        // within the same frame. Destruction comes last, which leaves a destroyed node in place
        // until the frame's end.
        scene.runStarts();
        scene.runUpdates(1.0f / 60);
        scene.flushDestroyed();
    }
    std::vector<std::string> events;
    Scene scene;
};

TEST_F(LifecycleTest, CreationRunsAwakeAndEnableAtOnceAndStartOnTheNextFrame) {
    Node* n = scene.createNode("a");
    n->addComponent<Recorder>("a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    frame();
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, AnInactiveNodeWakesOnFirstActivation) {
    Node* n = scene.createNode("a");
    // Switched off before the component is added; on an active node Awake and OnEnable would
    // already have run inside addComponent.
    n->setActive(false);
    n->addComponent<Recorder>("a");
    frame();
    EXPECT_TRUE(events.empty());
    n->setActive(true);
    n->setActive(false);
    // There is no Start, because no frame ran while the node was active.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST_F(LifecycleTest, StartPriorityRunsFirstThenCreationOrder) {
    scene.createNode("b")->addComponent<Recorder>("b");
    scene.createNode("c")->addComponent<Recorder>("c");
    // Created last but started first: a lower priority number goes earlier, and the two with the
    // default 0 keep their creation order.
    scene.createNode("main")->addComponent<Recorder>("main", -100);
    events.clear();
    scene.runStarts();
    EXPECT_EQ(events, (std::vector<std::string>{"main.Start", "b.Start", "c.Start"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRunsDisableThenDestroy) {
    Node* n = scene.createNode("gone");
    n->addComponent<Recorder>("g");
    Handle<Node> handle(n);
    events.clear();
    scene.destroy(n);
    EXPECT_EQ(scene.find("gone"), n) << "still found until the end of the frame";
    scene.flushDestroyed();
    EXPECT_EQ(events, (std::vector<std::string>{"g.OnDisable", "g.OnDestroy"}));
    // The handle empties itself once the node is gone, whereas the raw pointer n would dangle.
    EXPECT_TRUE(handle.isNone());
    EXPECT_EQ(scene.find("gone"), nullptr);
}

TEST_F(LifecycleTest, InstantiateCopiesStateAndWakesTheCopyInsideTheCall) {
    Node* source = scene.createNode("room");
    source->createChild("child")->setActive(false);
    source->addComponent<Recorder>("room");
    events.clear();
    Node* copy = scene.instantiate(*source);
    EXPECT_EQ(copy->name(), "room");
    EXPECT_EQ(events, (std::vector<std::string>{"room.Awake", "room.OnEnable"}));
    ASSERT_NE(copy->findChild("child"), nullptr);
    EXPECT_FALSE(copy->findChild("child")->activeSelf());
}

TEST_F(LifecycleTest, DormantCopiesRunNoCode) {
    Node source("bar");  // a detached template, as assets are
    source.addComponent<Recorder>("bar");
    scene.instantiateDormant(source);
    frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(LifecycleTest, ReferencesInsideACopyPointIntoTheCopy) {
    // Handles are copied as they are, so a component that holds one has to pass it through the map
    // to have it follow the copy.
    struct Pointer : Cloneable<Pointer> {
        Handle<Node> target;
        std::string_view typeName() const override { return "Pointer"; }
        void remapReferences(const ReferenceMap& map) override { map.remap(target); }
    };
    Node* source = scene.createNode("src");
    Node* inner = source->createChild("inner");
    Node* outside = scene.createNode("outside");
    auto* p = source->addComponent<Pointer>();
    p->target = inner;
    auto* q = inner->addComponent<Pointer>();
    // One reference leads to a node inside the copied tree and the other outside it. Only the
    // first has a counterpart to be redirected to; the second must keep its target.
    q->target = outside;
    Node* copy = scene.instantiate(*source);
    EXPECT_EQ(copy->getComponent<Pointer>()->target.get(), copy->findChild("inner"));
    EXPECT_EQ(copy->findChild("inner")->getComponent<Pointer>()->target.get(), outside);
}

}  // namespace
}  // namespace bl
