#pragma once
// The fuzzy rule sets that the four weapon kinds rate their desirability with, and the
// rating itself.
//
// Inputs: DistToTarget (world units) and, for the kinds with counted rounds, AmmoStatus
// (rounds left). Output: Desirability, defuzzified by the average of maxima. A distance
// beyond the range of a kind's DistToTarget (300 for the blaster and the shotgun, 100 for
// the rocket launcher and the rail gun, reachable on the large maps) is clamped into it
// before it is fuzzified, so a rating never raises; FuzzyModule::Fuzzify itself still
// raises "value out of range" for such a value.
#include <optional>

#include "vocabulary/Config.h"

namespace tanks {

class FuzzyModule;

struct WeaponRules {
    // Fills an empty module with the variables, sets and rules of a weapon kind, in their
    // fixed order. Any other ItemType leaves the module empty.
    static void Build(ItemType kind, FuzzyModule& module);
    static void BuildBlaster(FuzzyModule& module);
    static void BuildShotGun(FuzzyModule& module);
    static void BuildRocketLauncher(FuzzyModule& module);
    static void BuildRailGun(FuzzyModule& module);

    // The desirability for a distance and, when given, a count of rounds.
    static float Rate(FuzzyModule& module, float distToTarget, std::optional<int> rounds);
    // The distance clamped into the module's DistToTarget range.
    static float ClampDistance(const FuzzyModule& module, float distToTarget);
};

}  // namespace tanks
