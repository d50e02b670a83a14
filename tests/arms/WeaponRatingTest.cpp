// The fuzzy desirability of the four weapon kinds, rated through their rule sets.
#include <gtest/gtest.h>

#include <optional>

#include "CaseNames.h"
#include "arms/weapons/WeaponRules.h"
#include "brain/FuzzyWeaponRuleSets.h"
#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "fuzzy/FuzzyVariable.h"

namespace tanks {
namespace {

// One row of either table below: a weapon kind, the distance to the target, the rounds left and
// the rating that must come out. GoogleTest finds PrintTo by argument-dependent lookup, so a
// failing row is shown in words instead of raw bytes.
struct RatingCase {
    ItemType kind;
    float distance;
    std::optional<int> rounds;  // none for the blaster
    // Not a percentage: VeryDesirable counts as 187.5 for the rocket launcher and the rail gun but
    // as 87.5 for the shotgun, so a rating may lie well above 100.
    float expected;
    friend void PrintTo(const RatingCase& c, std::ostream* os) {
        *os << ItemKindName(c.kind) << " at " << c.distance;
        if (c.rounds)
            *os << " with " << *c.rounds << " rounds";
    }
};

// Builds a new module for each call, so no degree of membership left by one rating can reach the
// next. Build has to run first, because Rate works on the variables and rules it puts into the
// module.
float RateOnce(ItemType kind, float distance, std::optional<int> rounds) {
    FuzzyModule module;
    WeaponRules::Build(kind, module);
    return WeaponRules::Rate(module, distance, rounds);
}

class WeaponRatingTable : public ::testing::TestWithParam<RatingCase> {};

// Serves both tables below. The blaster at 6 units shows the sum: Close 0.5 and Medium 0.5 give
// Desirable 0.5 and Undesirable 0.5^2 = 0.25, so (0.5 x 50 + 0.25 x 12.5) / 0.75 = 37.5.
TEST_P(WeaponRatingTable, RatesByTheAverageOfMaxima) {
    const RatingCase& c = GetParam();
    // The tolerance covers the expected values, which are rounded to two or three decimals.
    EXPECT_NEAR(RateOnce(c.kind, c.distance, c.rounds), c.expected, 0.01f);
}

// The published ratings at 1, 6 and 12 units with default rounds (and 50 shotgun rounds).
INSTANTIATE_TEST_SUITE_P(Table, WeaponRatingTable,
                         ::testing::Values(RatingCase{ItemType::Blaster, 1, std::nullopt, 50.0f},
                                           RatingCase{ItemType::Blaster, 6, std::nullopt, 37.5f},
                                           RatingCase{ItemType::Blaster, 12, std::nullopt, 12.5f},
                                           RatingCase{ItemType::Shotgun, 1, 20, 87.5f},
                                           RatingCase{ItemType::Shotgun, 6, 20, 29.81f},
                                           RatingCase{ItemType::Shotgun, 12, 20, 12.5f},
                                           RatingCase{ItemType::Shotgun, 1, 50, 87.5f},
                                           RatingCase{ItemType::Shotgun, 6, 50, 58.65f},
                                           RatingCase{ItemType::Shotgun, 12, 50, 36.5f},
                                           RatingCase{ItemType::Rocket, 1, 9, 12.5f},
                                           RatingCase{ItemType::Rocket, 6, 9, 95.45f},
                                           RatingCase{ItemType::Rocket, 12, 9, 143.18f},
                                           RatingCase{ItemType::RailGun, 1, 20, 50.0f},
                                           RatingCase{ItemType::RailGun, 6, 20, 106.95f},
                                           RatingCase{ItemType::RailGun, 12, 20, 187.5f}),
                         ::tanks::test::PrintedName());

// Worked by hand from the sets and rules (degrees in the comments).
INSTANTIATE_TEST_SUITE_P(
    HandWorked, WeaponRatingTable,
    ::testing::Values(
        // Close 0.25, Medium 0.75: Desirable 0.25, Undesirable 0.75^2 = 0.5625.
        // (0.25 x 50 + 0.5625 x 12.5) / 0.8125
        RatingCase{ItemType::Blaster, 8, std::nullopt, 24.038f},
        // Close 7/13, Medium 6/13; Low 0.75, Okay 0.25, Loads 0: VeryDesirable 7/13
        // (close and low), Undesirable 6/13 (medium and low): 87.5 x 7/13 + 12.5 x 6/13.
        RatingCase{ItemType::Shotgun, 4, 5, 52.885f},
        // Medium 0.5, Far 0.5; Low 0.7, Okay 0.3, Loads 0: VeryDesirable 0.3, Desirable 0.5,
        // Undesirable 0.5: (0.3 x 187.5 + 0.5 x 50 + 0.5 x 12.5) / 1.3.
        RatingCase{ItemType::Rocket, 15, 3, 67.308f},
        // Medium 0.5, Far 0.5; Low 0.75, Okay 0.25: Desirable 0.5; VeryDesirable is the
        // larger of VERY(0.25) and min(0.5, FAIRLY 0.75): 0.5. (0.5 x 50 + 0.5 x 187.5) / 1.
        RatingCase{ItemType::RailGun, 15, 3, 118.75f},
        // Beyond the DistToTarget range: rated as at its end (300 or 100).
        RatingCase{ItemType::Blaster, 1000, std::nullopt, 12.5f},
        RatingCase{ItemType::Shotgun, 450, 20, 12.5f},
        RatingCase{ItemType::Rocket, 141.4f, 9, 12.5f},
        RatingCase{ItemType::RailGun, 141.4f, 20, 187.5f}),
    ::tanks::test::PrintedName());

// Compares two ratings with each other instead of with a number, so it holds even if the sets are
// retuned. The distance range ends at 100 for the rocket launcher and the rail gun and at 300 for
// the shotgun.
TEST(WeaponRating, ADistanceBeyondTheRangeRatesAsItsEnd) {
    for (ItemType kind : {ItemType::Rocket, ItemType::RailGun}) {
        EXPECT_FLOAT_EQ(RateOnce(kind, 130.0f, 20), RateOnce(kind, 100.0f, 20));
    }
    EXPECT_FLOAT_EQ(RateOnce(ItemType::Shotgun, 301.0f, 50), RateOnce(ItemType::Shotgun, 300, 50));
}

// The limit is kept outside the module: Fuzzify throws for 100.5, while ClampDistance turns it
// into 100 and leaves 42 alone. Code that fuzzifies a distance directly has to clamp it first.
TEST(WeaponRating, TheModuleItselfStillRejectsADistanceBeyondTheRange) {
    FuzzyModule module;
    WeaponRules::BuildRailGun(module);
    EXPECT_THROW(module.Fuzzify(FuzzyKey::DistToTarget, 100.5f), FuzzyValueOutOfRange);
    EXPECT_FLOAT_EQ(WeaponRules::ClampDistance(module, 100.5f), 100.0f);
    EXPECT_FLOAT_EQ(WeaponRules::ClampDistance(module, 42.0f), 42.0f);
}

TEST(WeaponRating, EachKindHasItsVariablesSetsAndRules) {
    // The expected make-up of one module. Nine rules match three distance sets times three ammo
    // sets; the blaster has no ammo variable and needs just one rule for each distance set.
    struct Shape {
        ItemType kind;
        float distMax;
        std::size_t rules;
        bool hasAmmo;
    };
    for (const Shape& s :
         {Shape{ItemType::Blaster, 300, 3, false}, Shape{ItemType::Shotgun, 300, 9, true},
          Shape{ItemType::Rocket, 100, 9, true}, Shape{ItemType::RailGun, 100, 9, true}}) {
        FuzzyModule module;
        WeaponRules::Build(s.kind, module);
        EXPECT_EQ(module.RuleCount(), s.rules);
        const FuzzyVariable& dist = module.Variable(FuzzyKey::DistToTarget);
        EXPECT_FLOAT_EQ(dist.MinRange(), 0.0f);
        EXPECT_FLOAT_EQ(dist.MaxRange(), s.distMax);
        EXPECT_EQ(dist.SetCount(), 3u);
        // The blaster has no VeryDesirable set, so its rating cannot rise above the 50 of
        // Desirable.
        EXPECT_EQ(module.Variable(FuzzyKey::Desirability).SetCount(), s.hasAmmo ? 3u : 2u);
        if (s.hasAmmo) {
            EXPECT_FLOAT_EQ(module.Variable(FuzzyKey::AmmoStatus).MaxRange(), 100.0f);
        }
    }
}

// Weapons keep one module and rate with it again and again, so a rating must overwrite whatever
// the one before left in the sets.
TEST(WeaponRating, ARatingDependsOnlyOnItsInputs) {
    FuzzyModule module;
    WeaponRules::BuildRocketLauncher(module);
    const float first = WeaponRules::Rate(module, 6.0f, 9);
    // Both inputs differ from the first call, so a leftover distance or a leftover round count
    // would show in the next rating.
    WeaponRules::Rate(module, 1.0f, 50);
    EXPECT_FLOAT_EQ(WeaponRules::Rate(module, 6.0f, 9), first);
}

// The game's rule sets against a fuzzylite engine built independently from the published
// tables (one rule per output term, see FuzzyWeaponRuleSets.h).
TEST(WeaponRating, TheGameRuleSetsRateAsAFuzzyliteEngineOfTheSameTables) {
    using namespace fuzzytest;
    const std::pair<ItemType, RuleSetSpec> kinds[] = {{ItemType::Blaster, BlasterRules()},
                                                      {ItemType::Shotgun, ShotGunRules()},
                                                      {ItemType::Rocket, RocketLauncherRules()},
                                                      {ItemType::RailGun, RailGunRules()}};
    for (const auto& [kind, table] : kinds) {
        // One module and one engine serve the whole grid of a kind, which also tests that repeated
        // ratings do not influence each other.
        FuzzyModule ours;
        WeaponRules::Build(kind, ours);
        auto engine = BuildFuzzylite(table);
        // The step of 0.5 is exact in binary, so the loop really reaches 100: 201 distances. It
        // stops there because that is the end of the shorter ranges, which keeps clamping out of
        // the comparison.
        for (float dist = 0.0f; dist <= 100.0f; dist += 0.5f) {
            // Runs 51 times for a kind with ammo and once for the blaster.
            for (int rounds = 0; rounds <= (table.usesAmmo ? 50 : 0); ++rounds) {
                // Stays empty for the blaster, since Rate tells a weapon without ammo by the
                // missing value and not by a count of 0.
                std::optional<int> counted;
                if (table.usesAmmo)
                    counted = rounds;
                // An ASSERT ends the test at the first mismatch; a wrong rule could otherwise
                // report thousands of grid points.
                ASSERT_NEAR(WeaponRules::Rate(ours, dist, counted),
                            RateFuzzylite(*engine, table.usesAmmo, dist, rounds), 1e-3)
                    << table.weapon << " at " << dist << " with " << rounds;
            }
        }
    }
}

}  // namespace
}  // namespace tanks
