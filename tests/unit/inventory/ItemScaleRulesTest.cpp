// How large items sit in a slot and in the close-up view, how long they fly, and how far a drag turns them.
#include <gtest/gtest.h>

#include "game/inventory/CloseUpRotator.h"
#include "game/inventory/ItemScaleRules.h"

namespace bl {
namespace {

// Checks the sizing, flight and turning rules as plain calculations, with no engine or scene. Most
// tests run a table of inputs through one static function and compare with a small tolerance. The
// slot and close-up scales shrink as the object's larger side grows, so objects of different sizes
// look alike in size.
TEST(ItemScaleRules, ACopyInASlotIs45UnitsAcrossItsLargerSide) {
    struct Case {
        float width, height, scale;
    } cases[] = {
        {1.0f, 1.0f, 45.0f}, {0.5f, 0.25f, 90.0f}, {0.2f, 0.9f, 50.0f}, {1.3f, 1.3f, 34.615f}, {3.0f, 0.1f, 15.0f},
    };
    // The scale is 45 divided by the larger side: 0.5 x 0.25 gives 45 / 0.5 = 90.
    for (const Case& c : cases)
        EXPECT_NEAR(ItemScaleRules::slotScale(c.width, c.height), c.scale, 1e-3f) << c.width << " x " << c.height;
}

TEST(ItemScaleRules, TheFlightLastsLongerTheFartherTheCopyStarts) {
    struct Case {
        glm::vec3 from;
        float seconds;
    } cases[] = {
        {{0, 0, 0}, 0.0f}, {{500, 0, 0}, 0.09f}, {{0, -300, 400}, 0.09f}, {{0, 0, 10000}, 1.8f}, {{-30, 40, 0}, 0.009f},
    };
    // The time is the straight distance × 0.00018 s: (0, -300, 400) is 500 units away and gives
    // 0.09 s.
    for (const Case& c : cases)
        EXPECT_NEAR(ItemScaleRules::flightDuration(c.from), c.seconds, 1e-5f)
            << c.from.x << ", " << c.from.y << ", " << c.from.z;
}

TEST(ItemScaleRules, WiderScreensStepTheCloseUpDownByRoundedHundredths) {
    struct Case {
        float aspect;
        int step;
    } cases[] = {
        {1.33f, 0}, {4.0f / 3.0f, 0}, {16.0f / 9.0f, 34}, {2.0f, 50}, {2.1666667f, 63}, {1.0f, -25},
    };
    // The step is how far the aspect exceeds 1.33, in rounded percent: 16:9 gives 1.7778 / 1.33 =
    // 1.337, so 34. Narrower screens give negative steps.
    for (const Case& c : cases) EXPECT_EQ(ItemScaleRules::aspectStep(c.aspect), c.step) << c.aspect;
}

TEST(ItemScaleRules, TheCloseUpSizeDependsOnWhereTheObjectComesFrom) {
    struct Case {
        const char* what;
        bool inInventory;
        float width, height, aspect, roomScale, scale;
    } cases[] = {
        {"a room object of 1 x 1 on a 2:1 screen", false, 1, 1, 2.0f, 1, 6.3f},
        {"the same object on a 4:3 screen", false, 1, 1, 1.33f, 1, 6.8f},
        {"a room object seen zoomed in four times", false, 1, 1, 1.33f, 4, 1.7f},
        {"a room object twice as tall as wide", false, 0.5f, 2, 1.33f, 1, 3.4f},
        {"an inventory copy of 1 x 1 on a 4:3 screen", true, 1, 1, 1.33f, 4, 330.0f},
        {"an inventory copy of 0.5 x 0.25 on a 2:1 screen", true, 0.5f, 0.25f, 2.0f, 1, 600.0f},
    };
    // At step 0 a room object gets 6.8 / (larger side × room scale), so 6.8 / 4 = 1.7 when zoomed
    // in four times. An inventory copy ignores the room scale and gets 330 / larger side; at step
    // 50 the 330 has become 300, and 300 / 0.5 = 600.
    for (const Case& c : cases)
        EXPECT_NEAR(ItemScaleRules::closeUpScale(c.inInventory, c.width, c.height, c.aspect, c.roomScale), c.scale,
                    1e-3f)
            << c.what;
}

TEST(ItemScaleRules, ADragTurns384DegreesAcrossTheScreenWidth) {
    EXPECT_NEAR(CloseUpRotator::rotationFactorFor(1920.0f) * 100.0f, 20.0f, 1e-4f);
    EXPECT_NEAR(CloseUpRotator::rotationFactorFor(1280.0f), 0.3f, 1e-6f);
    // A width of zero must not divide by zero; it gives the factor of a screen 800 px wide, 384 /
    // 800 = 0.48.
    EXPECT_FLOAT_EQ(CloseUpRotator::rotationFactorFor(0.0f), 0.48f);
}

}  // namespace
}  // namespace bl
