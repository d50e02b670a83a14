/*
 * Copies the membership numbers of each added set into one lane of the block and records where
 * that lane's degree is written.
 */
#include "fuzzy/FuzzySetBlock.h"

namespace tanks {

FuzzySetBlock::FuzzySetBlock(float& spare) {
    for (float*& target : targets)
        target = &spare;
}

void FuzzySetBlock::Add(FuzzySetBase& set) {
    const FuzzyMembershipData<float, bool>& m = set.Membership().Data();
    const std::size_t i = count++;
    data.lowOpen[i] = m.lowOpen;
    data.leftBound[i] = m.leftBound;
    data.split[i] = m.split;
    data.highOpen[i] = m.highOpen;
    data.riseSlope[i] = m.riseSlope;
    data.riseBase[i] = m.riseBase;
    data.fallSlope[i] = m.fallSlope;
    // All bits set, like a true lane of a vector comparison, with which FuzzyDegree combines it by
    // &.
    data.oneAtZero[i] = m.oneAtZero ? -1 : 0;
    targets[i] = set.DegreeSlot();
}

}  // namespace tanks
