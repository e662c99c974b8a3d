// What each kind of tween moves: positions, paths, rotations, scales and values.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Euler.h"

namespace bl {
namespace {

using TweenMotion = TweenFixture;

// The same rotation, whatever Euler angles name it.
::testing::AssertionResult sameRotation(const glm::quat& got, const glm::vec3& expectedEuler) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The result is the cosine of half the angle between the two, and the limit of
    // 0.99999 lets about half a degree pass.
    const float closeness = std::fabs(glm::dot(glm::normalize(got), quatFromEuler(expectedEuler)));
    if (closeness > 0.99999f) return ::testing::AssertionSuccess();
    const glm::vec3 e = eulerFromQuat(got);
    return ::testing::AssertionFailure() << "rotation reads (" << e.x << ", " << e.y << ", " << e.z << ")";
}

TEST_F(TweenMotion, AOneAxisMoveLeavesTheOtherAxesToOtherTweens) {
    node->setLocalPosition({0, 0, 5});
    // Both tweens run on the same node at once. If either wrote the whole position from its own
    // start, it would undo the other; as it is, halfway gives x = 1 and y = -2, and z stays 5.
    tweens.moveLocalX(node, 2.0f, 1.0f).ease(Easing::Linear);
    tweens.moveLocalY(node, -4.0f, 1.0f).ease(Easing::Linear);
    at(0.0);
    at(0.5);
    EXPECT_EQ(node->localPosition(), glm::vec3(1, -2, 5));
}

TEST_F(TweenMotion, ARelativeMoveGoesByItsOffsetFromWhereItStarts) {
    node->setLocalPosition({1, 1, 1});
    tweens.moveLocalBy(node, {0, -0.55f, 0}, 0.2f);
    // setRelative turns the 2 from a target into an offset, so z ends at 1 + 2 = 3.
    tweens.moveLocalZ(node, 2.0f, 0.2f).setRelative();
    at(0.0);
    at(0.2);
    EXPECT_NEAR(node->localPosition().y, 0.45f, 1e-6f);
    EXPECT_FLOAT_EQ(node->localPosition().z, 3.0f);
}

TEST_F(TweenMotion, AWorldMoveEndsAtItsWorldPointUnderATransformedParent) {
    Node* parent = scene.createNode("Room");
    parent->setLocalPosition({5, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale(glm::vec3(2.0f));
    node->setParent(parent, false);
    // The parent is shifted, turned and doubled in size, so the local position that reaches this
    // point is quite different from the point itself. Writing the target straight into the local
    // position would fail all three checks.
    tweens.moveWorld(node, {0, 0.6f, -107}, 0.4f).ease(Easing::OutSine);
    at(0.0);
    at(0.4);
    const glm::vec3 world = node->position();
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.y, 0.6f, 1e-4f);
    EXPECT_NEAR(world.z, -107.0f, 1e-4f);
}

TEST_F(TweenMotion, ABezierPathFollowsTheCurveAtTheEasedParameter) {
    const glm::vec3 p(100, 40, 20), c(p.x / 2, p.y / 2 + 80, p.z / 2), end(0, 0, -35);
    node->setLocalPosition(p);
    tweens.pathLocal(node, c, c, end, 1.0f).ease(Easing::InQuad);
    at(0.0);
    at(std::sqrt(0.5));  // in-quad gives the curve parameter one half here
    // The weights of a cubic curve at one half are 1/8, 3/8, 3/8 and 1/8. With both control points
    // at (50, 100, 10), y is 5 + 75 + 0 = 80.
    const glm::vec3 half = 0.125f * p + 0.375f * c + 0.375f * c + 0.125f * end;
    const glm::vec3 got = node->localPosition();
    EXPECT_NEAR(got.x, half.x, 1e-3f);
    EXPECT_NEAR(got.y, half.y, 1e-3f);
    EXPECT_NEAR(got.z, half.z, 1e-3f);
    at(1.0);
    // Compared exactly: the last step has to land on the given end point.
    EXPECT_EQ(node->localPosition(), end);
}

TEST_F(TweenMotion, AnAbsoluteRotationTakesTheShortestWay) {
    node->setLocalEulerAngles({0, 315, 0});
    // From 315 to 45 is 90 degrees across 0, or 270 the other way. Plain interpolation of the
    // angles would take the long way and stand at 180 halfway.
    tweens.rotateLocal(node, {0, 45, 0}, 1.0f).ease(Easing::Linear);
    at(0.0);
    at(0.5);
    EXPECT_TRUE(sameRotation(node->localRotation(), {0, 0, 0}));  // half of a 90° turn past 0
    at(1.0);
    EXPECT_TRUE(sameRotation(node->localRotation(), {0, 45, 0}));
}

TEST_F(TweenMotion, AnAbsoluteRotationIsShortEvenWhenTheAnglesReadBackTheOtherWayRound) {
    node->setLocalEulerAngles({170, 0, 0});  // reads back as (10, 180, 180)
    // Halfway along the real turn is 85 about X. Interpolating the angles as read back would pass
    // through (5, 90, 90) instead.
    tweens.rotateLocal(node, {0, 0, 0}, 1.0f).ease(Easing::Linear);
    at(0.0);
    at(0.5);
    EXPECT_TRUE(sameRotation(node->localRotation(), {85, 0, 0}));
}

TEST_F(TweenMotion, ARelativeRotationTurnsExactlyAsFarAsAskedTheLongWayIncluded) {
    tweens.rotateLocalBy(node, {0, 220, 0}, 1.0f).ease(Easing::Linear);
    at(0.0);
    at(0.25);
    // A quarter of 220 is 55. The shortest way to the same end is 140 degrees backwards, which
    // would stand at -35 here.
    EXPECT_TRUE(sameRotation(node->localRotation(), {0, 55, 0}));
    at(0.5);
    EXPECT_TRUE(sameRotation(node->localRotation(), {0, 110, 0}));
    at(1.0);
    EXPECT_TRUE(sameRotation(node->localRotation(), {0, 220, 0}));
}

TEST_F(TweenMotion, ChainedRelativeTurnsCarryOnPastAQuarterTurnAboutX) {
    node->setLocalEulerAngles({70, 0, 0});
    // The turns go from 70 to 110 and then to 150. Past 90 the X angle reads back falling, with
    // 110 read as (70, 180, 180), so a second turn that added 40 to the angle it read would go
    // wrong.
    tweens.rotateLocalAxis(node, Axis::X, 40.0f, 0.2f).setRelative().onComplete([&] {
        tweens.rotateLocalAxis(node, Axis::X, 40.0f, 0.2f).setRelative();
    });
    at(0.0);
    at(0.2);
    at(0.3);
    at(0.5);
    EXPECT_TRUE(sameRotation(node->localRotation(), {150, 0, 0}));
}

TEST_F(TweenMotion, OneEulerAngleTurnsAndTheOtherTwoStay) {
    node->setLocalEulerAngles({10, 20, 30});
    // Without setRelative the angle is a target, so Z goes from 30 to -60 while X and Y keep 10
    // and 20.
    tweens.rotateLocalAxis(node, Axis::Z, -60.0f, 0.5f);
    at(0.0);
    at(0.5);
    EXPECT_TRUE(sameRotation(node->localRotation(), {10, 20, -60}));
}

TEST_F(TweenMotion, AWorldRotationEndsAtItsWorldAngles) {
    Node* parent = scene.createNode("Rotator");
    parent->setLocalEulerAngles({0, 30, 0});
    node->setParent(parent, false);
    tweens.rotateWorld(node, {0, 90, 0}, 0.4f);
    at(0.0);
    at(0.4);
    EXPECT_TRUE(sameRotation(node->rotation(), {0, 90, 0}));
    // Both turns are about Y, so the parent's 30 is simply taken off: 90 - 30 = 60.
    EXPECT_TRUE(sameRotation(node->localRotation(), {0, 60, 0}));
}

TEST_F(TweenMotion, ScalesTweenAsVectorsOrUniformly) {
    // The start comes from from() and not from the node's scale of 1, so halfway x is (0.6 + 0.5)
    // / 2 = 0.55 and y is (0.4 + 0.5) / 2 = 0.45.
    tweens.scaleLocal(node, {0.5f, 0.5f, 1.0f}, 0.3f).from(glm::vec3(0.6f, 0.4f, 1.0f)).ease(Easing::Linear);
    at(0.0);
    at(0.15);
    EXPECT_NEAR(node->localScale().x, 0.55f, 1e-6f);
    EXPECT_NEAR(node->localScale().y, 0.45f, 1e-6f);
    at(0.3);
    // A single number as the target means the same scale on all three axes, while from() still
    // takes a vector. It shows on the node at once, before the next update.
    tweens.scaleLocal(node, 100.0f, 0.3f).from(glm::vec3(0, 0, 200));
    EXPECT_EQ(node->localScale(), glm::vec3(0, 0, 200));
    at(0.4);
    at(0.7);
    EXPECT_EQ(node->localScale(), glm::vec3(100.0f));
}

TEST_F(TweenMotion, APropertyTweenDrivesAGetterAndSetterAndBelongsToItsNode) {
    // The getters and setters hold references to these locals, so no update may run the tweens
    // once the test body has ended.
    float alpha = 1.0f;
    glm::vec2 anchored(0, -150);
    tweens
        .property<float>(
            node, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f)
        .ease(Easing::Linear);
    // This one names no easing, so after the kill the test asks only that it has not reached its
    // target.
    tweens.property<glm::vec2>(
        node, [&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, {0, 70}, 0.5f);
    EXPECT_TRUE(tweens.isTweening(node));
    at(0.0);
    at(0.25);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    tweens.kill(node);  // one kill stops both, as they belong to the node
    at(0.5);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_NE(anchored, glm::vec2(0, 70));
}

TEST_F(TweenMotion, APlainValueTweenHandsEachStepToItsCallback) {
    std::vector<float> steps;
    tweens.value(0.0f, -10.0f, 0.5f, [&](float dB) { steps.push_back(dB); }).ease(Easing::Linear);
    EXPECT_EQ(steps, std::vector<float>{0.0f});  // the from value is applied at creation
    at(0.0);
    at(0.25);
    at(0.5);
    // Zero appears twice: once from creation and once from the update at time 0.
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 0.0f, -5.0f, -10.0f}));
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenMotion, AnUpdateCallbackSeesEachStepsValue) {
    std::vector<float> seen;
    // The callback reads the node, so the step has to be written before it is called. The first
    // and the last step are reported too.
    tweens.moveLocalX(node, 1.0f, 0.2f).ease(Easing::Linear).onUpdate([&] { seen.push_back(node->localPosition().x); });
    at(0.0);
    at(0.1);
    at(0.2);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace bl
