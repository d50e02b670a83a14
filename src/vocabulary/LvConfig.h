#pragma once
// The level table: how many kills reach each level.
#include <array>

namespace tanks {

struct LvConfig {
    static constexpr int MinLv = 1;
    static constexpr int MaxLv = 30;

    // Entry k is 1 + 2 + ... + k: the kills at which level k + 1 is reached (entry 0 is 0;
    // entry 30 is not read by the lookup).
    static const std::array<int, MaxLv + 1> totalLvDict;
    // Entry k is k: the kills needed to go from level k to level k + 1.
    static const std::array<int, MaxLv + 1> lvDict;

    // The level for a total kill count: 1 for 0 (or fewer) kills, 2 for 1 or 2, 3 for 3
    // to 5, ..., 30 from 435 kills on.
    static int GetLv(int totalKill);
};

}  // namespace tanks
