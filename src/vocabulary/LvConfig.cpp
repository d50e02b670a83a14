/*
 * Builds both level tables with constexpr functions and finds a level by scanning the running
 * totals for the interval that holds the kill count.
 */
#include "vocabulary/LvConfig.h"

namespace tanks {
namespace {

constexpr std::array<int, LvConfig::MaxLv + 1> MakeTotals() {
    std::array<int, LvConfig::MaxLv + 1> totals{};
    for (int k = 1; k <= LvConfig::MaxLv; ++k)
        totals[k] = totals[k - 1] + k;
    return totals;
}

constexpr std::array<int, LvConfig::MaxLv + 1> MakeSteps() {
    std::array<int, LvConfig::MaxLv + 1> steps{};
    for (int k = 0; k <= LvConfig::MaxLv; ++k)
        steps[k] = k;
    return steps;
}

}  // namespace

const std::array<int, LvConfig::MaxLv + 1> LvConfig::totalLvDict = MakeTotals();
const std::array<int, LvConfig::MaxLv + 1> LvConfig::lvDict = MakeSteps();

int LvConfig::GetLv(int totalKill) {
    // Covers levels 2 to 29: 4 kills lie between entry 2 (3) and entry 3 (6), giving level 3.
    // Counts outside these intervals fall through to the checks below.
    for (int i = 1; i <= MaxLv - 2; ++i) {
        if (totalLvDict[i] <= totalKill && totalKill < totalLvDict[i + 1])
            return i + 1;
    }
    if (totalKill < totalLvDict[1])
        return MinLv;
    return MaxLv;
}

}  // namespace tanks
