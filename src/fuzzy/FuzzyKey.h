#pragma once
// The names of the fuzzy variables and sets that the weapons rate themselves with.
// Each string equals its field's name.
#include <string_view>

namespace tanks {

struct FuzzyKey {
    // Input: the distance to the current target, in world units.
    static constexpr std::string_view DistToTarget = "DistToTarget";
    static constexpr std::string_view TargetClose = "TargetClose";
    static constexpr std::string_view TargetMedium = "TargetMedium";
    static constexpr std::string_view TargetFar = "TargetFar";
    // Input: the rounds left in the weapon.
    static constexpr std::string_view AmmoStatus = "AmmoStatus";
    static constexpr std::string_view AmmoLoads = "AmmoLoads";
    static constexpr std::string_view AmmoOkay = "AmmoOkay";
    static constexpr std::string_view AmmoLow = "AmmoLow";
    // Output: how desirable the weapon is.
    static constexpr std::string_view Desirability = "Desirability";
    static constexpr std::string_view VeryDesirable = "VeryDesirable";
    static constexpr std::string_view Desirable = "Desirable";
    static constexpr std::string_view Undesirable = "Undesirable";
};

}  // namespace tanks
