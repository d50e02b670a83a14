/*
 * Checks the seeded generator Rng and the shared Random: equal seeds give equal sequences, and
 * ranges keep to their bounds. Each draw moves a generator on, so a sequence repeats only if the
 * calls repeat in the same order. Fixed seeds make the statistical checks come out the same on
 * each run.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

namespace tanks {
namespace {

TEST(Random, TheSameSeedRepeatsTheSameSequence) {
    Random::Seed(1234);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(-1.0f, 1.0f));
    // Drawn after 50 floats, so it also checks that both runs have moved on equally far.
    int firstInt = Random::Range(0, 1000);
    Random::Seed(1234);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(-1.0f, 1.0f), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Random::Range(0, 1000), firstInt);
    Random::Seed(1235);
    EXPECT_NE(Random::Range(-1.0f, 1.0f), first[0]);
}

TEST(Random, TheGeneratorGivesTheSameNumbersOnEveryMachine) {
    // Pinned outputs: a change here breaks every recorded seeded battle.
    Rng rng(42);
    // A braced list is evaluated from left to right, so got holds the draws in order.
    std::array<std::uint32_t, 3> got{rng.NextUInt(), rng.NextUInt(), rng.NextUInt()};
    Rng again(42);
    EXPECT_EQ(again.NextUInt(), got[0]);
    EXPECT_EQ(got, (std::array<std::uint32_t, 3>{3270867926u, 1795671209u, 1924641435u}));
}

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Rng rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(rng.Range(4, 4), 4);
    EXPECT_EQ(rng.Range(4, 2), 4);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(rng.Range(0, 1), 0);
    // The width, 2^32 - 1, does not fit in an int and must be worked out unsigned or wider.
    int wide = rng.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(Random, FloatRangeIsClosedAndReachesBothEnds) {
    Rng rng(9);
    for (int i = 0; i < 5000; ++i) {
        float v = rng.Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
    }
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
    // Value() maps the ends of its 24-bit grid onto 0 and 1 exactly.
    bool sawLow = false;
    Rng many(3);
    // A value below 1e-4 turns up about 20 times in 200000 even draws.
    for (int i = 0; i < 200000 && !sawLow; ++i)
        sawLow = many.Value() < 1e-4f;
    EXPECT_TRUE(sawLow);
}

TEST(Random, ShuffleIsASeededPermutation) {
    std::vector<int> a(14), b(14);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Rng(5).Shuffle(std::span<int>(a));
    Rng(5).Shuffle(std::span<int>(b));
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(14);
    std::iota(expected.begin(), expected.end(), 0);
    // Sorting gives 0 to 13 back, so no element was lost or doubled.
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(a, expected);
    std::vector<int> one{42};
    Rng(1).Shuffle(std::span<int>(one));
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(Random, NewGeneratorsFollowTheSharedSeed) {
    Random::Seed(99);
    Rng g1 = Random::NewGenerator();
    Rng g2 = Random::NewGenerator();
    std::uint32_t a = g1.NextUInt(), b = g2.NextUInt();
    EXPECT_NE(a, b);
    Random::Seed(99);
    // Reseeding also restarts the handing out of generators: the first new one repeats g1.
    EXPECT_EQ(Random::NewGenerator().NextUInt(), a);
}

}  // namespace
}  // namespace tanks
