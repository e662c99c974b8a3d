// The engine's random numbers: in range for every span, and the same stream on every standard library.
#include "engine/core/Random.h"

#include <climits>
#include <random>
#include <utility>

#include <gtest/gtest.h>

namespace bl {
namespace {

const std::pair<int, int> kRanges[] = {{0, 2}, {0, 10}, {-5, 3}, {1, 1000003}, {INT_MIN, INT_MAX}, {-1, 0}};

TEST(RandomTest, IntegersStayInTheirRange) {
    for (const auto& [min, maxExclusive] : kRanges) {
        Random random(7);
        for (int i = 0; i < 2000; ++i) {
            const int value = random.range(min, maxExclusive);
            ASSERT_GE(value, min);
            ASSERT_LT(value, maxExclusive);
        }
    }
    Random random(7);
    EXPECT_EQ(random.range(4, 4), 4);
    EXPECT_EQ(random.range(4, -2), 4);
}

TEST(RandomTest, SmallRangesReachEveryValue) {
    Random random(3);
    bool seen[6] = {};
    for (int i = 0; i < 600; ++i) seen[random.range(0, 6)] = true;
    for (bool value : seen) EXPECT_TRUE(value);
}

#ifdef __GLIBCXX__
// A seed keeps the game it had before the engine drew its own integers: GCC's distribution draws the same.
TEST(RandomTest, IntegersMatchTheNativeLibrarysStream) {
    for (const auto& [min, maxExclusive] : kRanges) {
        Random ours(11);
        std::mt19937_64 engine(11);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(ours.range(min, maxExclusive), std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine))
                << "draw " << i << " in [" << min << ", " << maxExclusive << ")";
    }
}
#endif

}  // namespace
}  // namespace bl
