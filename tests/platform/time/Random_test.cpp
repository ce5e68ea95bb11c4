/*
 * Checks the bounds, the empty ranges and the repeatability of Random, whose generator is shared
 * and therefore seeded at the start of each test.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/time/Random.h"

namespace pc {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The fixed seed makes the 2000 draws the same on each run, so this cannot fail by chance now
    // and then.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-2, -1), -2);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random::Seed(1);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::Seed(42);
    int a[8];
    for (int& v : a) v = Random::Range(0, 1000000);
    Random::Seed(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
    Random::Seed(43);
    int same = 0;
    for (int v : a) same += Random::Range(0, 1000000) == v;
    // Allows one of the eight draws to agree by chance.
    EXPECT_LT(same, 2);
}

}  // namespace
}  // namespace pc
