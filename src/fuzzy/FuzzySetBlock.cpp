#include "fuzzy/FuzzySetBlock.h"

namespace tanks {

FuzzySetBlock::FuzzySetBlock(float& spare) {
    for (float*& target : targets_)
        target = &spare;
}

void FuzzySetBlock::Add(FuzzySetBase& set) {
    const FuzzyMembershipData<float, bool>& m = set.Membership().Data();
    const std::size_t i = count_++;
    data_.lowOpen[i] = m.lowOpen;
    data_.leftBound[i] = m.leftBound;
    data_.split[i] = m.split;
    data_.highOpen[i] = m.highOpen;
    data_.riseSlope[i] = m.riseSlope;
    data_.riseBase[i] = m.riseBase;
    data_.fallSlope[i] = m.fallSlope;
    data_.oneAtZero[i] = m.oneAtZero ? -1 : 0;
    targets_[i] = set.DegreeSlot();
}

}  // namespace tanks
