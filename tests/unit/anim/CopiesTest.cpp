// Instantiated copies of an animated object: one shared controller, playback of their own.
#include <gtest/gtest.h>

#include "AnimatorTestScene.h"

namespace bl::testing {
namespace {

// Copies the fixture's room while its animator is playing, or copies it dormant, then drives
// source and copy apart. The controller is compared by pointer, while state, time, parameters and
// posed nodes must differ freely.
class CopiesTest : public AnimatorTest {};

constexpr const char* kDot =
    R"({"parameters": [{"name": "isRemoved", "type": "trigger"}, {"name": "Lit", "type": "bool"}],
  "layers": [{"states": [
    {"name": "Shown", "transitions": [{"to": "Removed", "conditions": [{"parameter": "isRemoved"}]}]},
    {"name": "Removed", "clip": {"curves": [{"path": "Door/Hinge", "property": "scale", "keys": [[0, 1, 1, 1], [1, 0, 0, 0]]}]}}]}]})";

TEST_F(CopiesTest, ACopySharesTheControllerButPlaysOnItsOwnFromWhereTheSourceWas) {
    Animator* source = animate(kDot);
    source->SetBool("Lit", true);
    source->SetTrigger("isRemoved");
    // The first frame takes the transition and enters Removed at time 0, the second brings it to
    // 0.25.
    frames(2);

    Node* copyRoot = scene.instantiate(*room);
    Animator* copy = copyRoot->getComponent<Animator>();
    Node* copyHinge = copyRoot->findPath("Door/Hinge");
    ASSERT_TRUE(copy && copyHinge);
    EXPECT_EQ(copy->controller(), source->controller());
    EXPECT_EQ(copy->currentStateName(), "Removed");
    EXPECT_FLOAT_EQ(copy->normalizedTime(), 0.25f);
    EXPECT_TRUE(copy->GetBool("Lit"));

    copy->SetBool("Lit", false);
    copy->Play("Removed", -1, 100);
    EXPECT_TRUE(source->GetBool("Lit"));
    EXPECT_EQ(copyHinge->localScale(), glm::vec3(0));
    // At 0.25 the scale from 1 to 0 stands at 0.75, untouched by the copy's jump to the end.
    EXPECT_EQ(hinge->localScale(), glm::vec3(0.75f)) << "the copy poses its own objects only";
    frames(1);
    EXPECT_EQ(hinge->localScale(), glm::vec3(0.5f));
    EXPECT_FLOAT_EQ(copy->normalizedTime(), 100.25f);
}

TEST_F(CopiesTest, ADormantCopyNeverPlays) {
    animate(kDot);
    Node* warmUp = scene.instantiateDormant(*room);
    // The source alone is counted as live.
    EXPECT_EQ(system.liveCount(), 1);
    warmUp->getComponent<Animator>()->SetTrigger("isRemoved");
    // A live animator would have taken the trigger in the first of these frames.
    frames(2);
    EXPECT_EQ(warmUp->getComponent<Animator>()->currentStateName(), "Shown");
}

}  // namespace
}  // namespace bl::testing
