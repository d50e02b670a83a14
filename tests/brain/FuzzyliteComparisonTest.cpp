// Our module against fuzzylite on the four weapons' rule sets, and against the rating
// table that the weapons are tuned by.
#include <gtest/gtest.h>

#include <cmath>

#include "FuzzyWeaponRuleSets.h"

namespace tanks {
namespace {

using namespace fuzzytest;

// Each rule set is built once per engine, and both engines are then rated at the same points. A
// step of 0.25 is exact in a float, so the outer loop visits 401 distances, both 0 and 100
// included.
TEST(FuzzyliteComparisonTest, SameRatingsOverAGridOfDistancesAndRounds) {
    for (const RuleSetSpec& spec : AllRuleSets()) {
        auto ours = BuildOurs(spec);
        auto theirs = BuildFuzzylite(spec);
        // Without ammo the inner loop runs once, at 0 rounds; with ammo it runs 51 times, which
        // makes 401 * 51 = 20451 points.
        const float maxRounds = spec.usesAmmo ? 50.0f : 0.0f;
        int compared = 0;
        for (float dist = 0.0f; dist <= 100.0f; dist += 0.25f) {
            for (float rounds = 0.0f; rounds <= maxRounds; rounds += 1.0f) {
                const float a = RateOurs(*ours, spec.usesAmmo, dist, rounds);
                const double b = RateFuzzylite(*theirs, spec.usesAmmo, dist, rounds);
                // ASSERT ends the test at the first mismatch, so one wrong rule does not print
                // thousands of failures.
                ASSERT_NEAR(a, b, 1e-4)
                    << spec.weapon << " at distance " << dist << ", rounds " << rounds;
                ++compared;
            }
        }
        // The smallest grid has 401 points, so this fails if a changed loop bound or step thins it
        // out.
        EXPECT_GT(compared, 400) << spec.weapon;
    }
}

TEST(FuzzyliteComparisonTest, LongDistancesOfTheWideRangedWeapons) {
    for (const RuleSetSpec& spec : {BlasterRules(), ShotGunRules()}) {
        auto ours = BuildOurs(spec);
        auto theirs = BuildFuzzylite(spec);
        // Goes from 100 to 295 in 27 steps, since 26 * 7.5 = 195 and one more step would pass 300.
        for (float dist = 100.0f; dist <= 300.0f; dist += 7.5f) {
            EXPECT_NEAR(RateOurs(*ours, spec.usesAmmo, dist, 20),
                        RateFuzzylite(*theirs, spec.usesAmmo, dist, 20), 1e-4)
                << spec.weapon << " at " << dist;
        }
    }
}

struct RatingCase {
    // A plain function pointer, so a row names its rule set and the loop below builds it afresh.
    RuleSetSpec (*rules)();
    float dist;
    float rounds;
    float expected;
};

TEST(FuzzyWeaponRatingTest, TheRatingTable) {
    const RatingCase cases[] = {
        {BlasterRules, 1, 0, 50.0f},         {BlasterRules, 6, 0, 37.5f},
        {BlasterRules, 12, 0, 12.5f},        {ShotGunRules, 1, 20, 87.5f},
        {ShotGunRules, 6, 20, 29.81f},       {ShotGunRules, 12, 20, 12.5f},
        {ShotGunRules, 1, 50, 87.5f},        {ShotGunRules, 6, 50, 58.65f},
        {ShotGunRules, 12, 50, 36.5f},       {RocketLauncherRules, 1, 9, 12.5f},
        {RocketLauncherRules, 6, 9, 95.45f}, {RocketLauncherRules, 12, 9, 143.18f},
        {RailGunRules, 1, 20, 50.0f},        {RailGunRules, 6, 20, 106.95f},
        {RailGunRules, 12, 20, 187.5f},
    };
    for (const auto& c : cases) {
        const RuleSetSpec spec = c.rules();
        auto module = BuildOurs(spec);
        // The table is rounded to two decimals, hence a wider tolerance than in the comparisons
        // with fuzzylite.
        EXPECT_NEAR(RateOurs(*module, spec.usesAmmo, c.dist, c.rounds), c.expected, 0.01f)
            << spec.weapon << " at " << c.dist << " with " << c.rounds;
    }
}

}  // namespace
}  // namespace tanks
