// The easing curves at known points, and their names.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Easing.h"

namespace bl {
namespace {

// Checks ease() against a table of hand-worked points, then at and just inside both ends of each
// curve, and checks that names and curves map to each other both ways. The table is plain data
// that a single loop walks, so a new point needs only a new row. The loops over the enum count
// from 0 up to InOutBounce, so they depend on the values having no gaps and on that curve being
// the last one.
struct Point {
    Easing easing;
    float t;
    // May lie outside 0 to 1, as the back and elastic curves overshoot: InBack at 0.5 is 0.25 *
    // (2.70158 * 0.5 - 1.70158) = -0.0876975.
    float expected;
};

// Values worked out by hand from Penner's equations (back overshoot 1.70158).
const Point kPoints[] = {
    {Easing::Linear, 0.25f, 0.25f},          {Easing::Linear, 0.75f, 0.75f},
    {Easing::InQuad, 0.25f, 0.0625f},        {Easing::InQuad, 0.5f, 0.25f},
    {Easing::OutQuad, 0.25f, 0.4375f},       {Easing::OutQuad, 0.75f, 0.9375f},
    {Easing::InOutQuad, 0.25f, 0.125f},      {Easing::InOutQuad, 0.75f, 0.875f},
    {Easing::InCubic, 0.5f, 0.125f},         {Easing::OutCubic, 0.25f, 0.578125f},
    {Easing::InOutCubic, 0.25f, 0.0625f},    {Easing::InOutCubic, 0.75f, 0.9375f},
    {Easing::OutQuart, 0.5f, 0.9375f},       {Easing::InOutQuart, 0.25f, 0.03125f},
    {Easing::InOutQuart, 0.75f, 0.96875f},   {Easing::InQuint, 0.5f, 0.03125f},
    {Easing::OutQuint, 0.5f, 0.96875f},      {Easing::InSine, 0.5f, 0.2928932f},
    {Easing::OutSine, 0.5f, 0.7071068f},     {Easing::InOutSine, 0.25f, 0.1464466f},
    {Easing::InOutSine, 0.5f, 0.5f},         {Easing::InOutSine, 0.75f, 0.8535534f},
    {Easing::InExpo, 0.5f, 0.03125f},        {Easing::OutExpo, 0.5f, 0.96875f},
    {Easing::InOutExpo, 0.25f, 0.015625f},   {Easing::InOutExpo, 0.75f, 0.984375f},
    {Easing::InCirc, 0.5f, 0.1339746f},      {Easing::OutCirc, 0.5f, 0.8660254f},
    {Easing::InBack, 0.5f, -0.0876975f},     {Easing::OutBack, 0.5f, 1.0876975f},
    {Easing::OutBack, 0.75f, 1.0641366f},    {Easing::OutBack, 0.25f, 0.8174097f},
    {Easing::InOutBack, 0.25f, -0.0996818f}, {Easing::InOutBack, 0.75f, 1.0996818f},
    {Easing::InElastic, 0.5f, -0.015625f},   {Easing::OutElastic, 0.5f, 1.015625f},
    {Easing::OutElastic, 0.25f, 0.9116117f}, {Easing::InOutElastic, 0.25f, 0.0119687f},
    {Easing::OutBounce, 0.25f, 0.4726563f},  {Easing::OutBounce, 0.5f, 0.765625f},
    {Easing::InBounce, 0.5f, 0.234375f},     {Easing::InOutBounce, 0.25f, 0.1171875f},
};

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    // The expected values are rounded to about seven decimals, hence a tolerance and no exact
    // comparison.
    for (const Point& p : kPoints)
        EXPECT_NEAR(ease(p.easing, p.t), p.expected, 1e-5f) << easingName(p.easing) << " at " << p.t;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Easing::InOutBounce); ++i) {
        const auto easing = static_cast<Easing>(i);
        // The ends must be exact, so that a finished motion rests on its target and not a rounding
        // error away from it.
        EXPECT_EQ(ease(easing, 0.0f), 0.0f) << easingName(easing);
        EXPECT_EQ(ease(easing, 1.0f), 1.0f) << easingName(easing);
        // Just inside the ends the curve must not jump away from the exact values. The margin has
        // to be as wide as 0.01 because some curves are steep there: OutCirc at 0.00001 is already
        // about 0.0045.
        EXPECT_NEAR(ease(easing, 1e-5f), 0.0f, 0.01f) << easingName(easing);
        EXPECT_NEAR(ease(easing, 1.0f - 1e-5f), 1.0f, 0.01f) << easingName(easing);
    }
}

TEST(Easing, NamesAreFoundWhateverTheirCaseOrSeparators) {
    EXPECT_EQ(easingFromName("InOutSine"), Easing::InOutSine);
    EXPECT_EQ(easingFromName("inoutsine"), Easing::InOutSine);
    EXPECT_EQ(easingFromName("in-out-sine"), Easing::InOutSine);
    EXPECT_EQ(easingFromName("OUTBACK"), Easing::OutBack);
    EXPECT_EQ(easingFromName("linear"), Easing::Linear);
    // An unknown name gives no curve instead of a default one, so the caller can tell and report
    // it. The empty name counts as unknown too.
    EXPECT_EQ(easingFromName("Wobbly"), std::nullopt);
    EXPECT_EQ(easingFromName(""), std::nullopt);
}

TEST(Easing, EveryCurveNameLeadsBackToItsCurve) {
    for (int i = 0; i <= static_cast<int>(Easing::InOutBounce); ++i) {
        const auto easing = static_cast<Easing>(i);
        // This also fails if two curves share a name, since the lookup could return only one of
        // them.
        EXPECT_EQ(easingFromName(easingName(easing)), easing) << easingName(easing);
    }
}

}  // namespace
}  // namespace bl
